// `help`: the language describes itself from the one table the commands are
// registered in, which is also where the README's table comes from.
#include <algorithm>
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "app/script/ScriptRunner.h"

namespace Tallgrass::App {
namespace {

// The usage column is as wide as its longest entry, up to this; longer usages push
// their line's summary along.
constexpr std::size_t MaxUsageColumn = 38;

std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// The commands in the order they were added, those of one first word ("model ...")
// together where the first of them stands.
std::vector<const CommandTable::Entry*> Grouped(const CommandTable& table) {
    std::vector<const CommandTable::Entry*> entries;
    for (const CommandTable::Entry& entry : table.Entries()) {
        const std::string word = FirstWord(entry.name);
        const bool seen = std::any_of(entries.begin(), entries.end(),
                                      [&](const CommandTable::Entry* e) { return FirstWord(e->name) == word; });
        if (seen) continue;
        for (const CommandTable::Entry& same : table.Entries())
            if (FirstWord(same.name) == word) entries.push_back(&same);
    }
    return entries;
}

void Help(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 1, "help [WORD]");
    std::vector<const CommandTable::Entry*> entries;
    if (args.empty()) {
        entries = Grouped(context.Table());
    } else {
        entries = context.Table().EntriesOf(args[0]);
        if (entries.empty()) throw ScriptError("help: no command begins with \"" + args[0] + "\"");
    }
    context.PrintText(CommandReference(entries));
}

// A Markdown table cell: the pipes of "ad finish|skip|fail" would end it.
std::string Cell(const std::string& text) {
    std::string cell;
    for (char c : text) {
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell;
}

}  // namespace

std::string CommandReference(const std::vector<const CommandTable::Entry*>& entries) {
    std::size_t column = 0;
    for (const auto* entry : entries)
        if (entry->help.usage.size() <= MaxUsageColumn) column = std::max(column, entry->help.usage.size());
    std::string text;
    for (const auto* entry : entries) {
        std::string line = "  " + entry->help.usage;
        if (!entry->help.summary.empty()) {
            line.resize(std::max(line.size() + 2, column + 4), ' ');
            line += entry->help.summary;
        }
        text += line + '\n';
    }
    return text;
}

std::string CommandReferenceMarkdown(const CommandTable& table) {
    std::string text = "| command | what it does |\n|---|---|\n";
    for (const CommandTable::Entry* entry : Grouped(table))
        text += "| `" + Cell(entry->help.usage) + "` | " + Cell(entry->help.summary) + " |\n";
    return text;
}

std::string ScriptLanguageHelp() {
    CommandTable table;
    RegisterAllCommands(table);
    return "Commands of a script, one a line ('#' starts a comment):\n" + CommandReference(Grouped(table));
}

void RegisterHelpCommands(CommandTable& table) {
    table.Add("help", {"help [WORD]", "lists every command with its usage, or the commands that begin with WORD"}, Help);
}

}  // namespace Tallgrass::App
