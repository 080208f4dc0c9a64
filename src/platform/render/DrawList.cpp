/*
 * Records fills, triangle batches and texture copies, finds where two recorded frames differ, and
 * runs the calls again inside a given area. The Add methods build a command and give it to Push,
 * which cuts it to the target, so Reset must set the target first. MarkDamage walks two lists with
 * Same and marks the bounds of calls that differ, while Replay uses those bounds to skip calls
 * outside its area. Bounds may therefore be too large but not too small: a pixel left out would
 * keep its old colour.
 */
#include "platform/render/DrawList.h"

#include "platform/render/SoftBlend.h"
#include "platform/render/TileGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tallgrass::Engine {
namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
// give x = 20 and width 0.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Whole pixels around a float box, one more on each side for filtering and rounding.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    // For example, 10.2 to 20.5 becomes 9 to 22, a width of 13.
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const int right = static_cast<int>(std::ceil(x1)) + 1, bottom = static_cast<int>(std::ceil(y1)) + 1;
    return {left, top, right - left, bottom - top};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// How far the comparison looks ahead for a call that came or went.
constexpr std::size_t LookAhead = 8;

}  // namespace

// Clearing keeps the vectors' capacity, so a list reused for similar frames soon stops allocating.
// Until the first call the target is empty and each Add is refused.
void DrawList::Reset(SDL_Rect targetRect) {
    target = targetRect;
    commands.clear();
    vertices.clear();
    indices.clear();
}

// The clip is cut to the target first and the bounds to that clip, which leaves the bounds inside
// both. Same and Replay depend on this.
bool DrawList::Push(DrawCommand command) {
    command.clip = Intersect(command.clip, target);
    command.bounds = Intersect(command.bounds, command.clip);
    if (Empty(command.bounds)) return false;
    commands.push_back(command);
    return true;
}

bool DrawList::AddFill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend, const SDL_Rect& clip) {
    // Zero alpha changes nothing only under plain blending; with other modes the call may still
    // write pixels, so it is kept.
    if (Empty(rect) || (color.a == 0 && blend == SDL_BLENDMODE_BLEND)) return false;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.blend = blend;
    command.color = color;
    command.fill = rect;
    command.clip = clip;
    command.bounds = rect;
    return Push(command);
}

// All batches share one vertex array and one index array, and the command stores where its part
// begins. The indices stay relative to the batch's own first vertex, because Replay passes SDL a
// pointer to that vertex.
bool DrawList::AddGeometry(SDL_Texture* texture, std::uint64_t serial, const SDL_Vertex* vs, int vertexCount,
                           const int* is, int indexCount, const SDL_Rect& clip) {
    if (vertexCount < 3 || indexCount < 3) return false;
    // The box is taken over all the vertices given, including those that no index uses.
    float x0 = vs[0].position.x, y0 = vs[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vs[i].position.x), x1 = std::max(x1, vs[i].position.x);
        y0 = std::min(y0, vs[i].position.y), y1 = std::max(y1, vs[i].position.y);
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::Geometry;
    command.texture = texture;
    command.textureSerial = serial;
    command.firstVertex = static_cast<std::uint32_t>(vertices.size());
    command.vertexCount = static_cast<std::uint32_t>(vertexCount);
    command.firstIndex = static_cast<std::uint32_t>(indices.size());
    command.indexCount = static_cast<std::uint32_t>(indexCount);
    command.clip = clip;
    command.bounds = Around(x0, y0, x1, y1);
    // Push runs before the arrays grow, so a refused batch leaves no stray vertices behind, and
    // the last batch recorded is still the tail of both arrays, as MoveLastTo needs.
    if (!Push(command)) return false;
    vertices.insert(vertices.end(), vs, vs + vertexCount);
    indices.insert(indices.end(), is, is + indexCount);
    return true;
}

bool DrawList::AddCopy(SDL_Texture* texture, std::uint64_t serial, const SDL_Rect* source, const SDL_FRect& dst,
                       SDL_Color tint, double angle, const SDL_Rect& clip, SDL_RendererFlip flip,
                       SDL_BlendMode blend, const SDL_Surface* pixels) {
    if (!texture || dst.w <= 0 || dst.h <= 0 || (tint.a == 0 && blend == SDL_BLENDMODE_BLEND)) return false;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Copy;
    command.blend = blend;
    command.texture = texture;
    command.textureSerial = serial;
    // Only the pointer is stored, so the surface, like the texture, must live until the last
    // Replay of this list.
    command.pixels = pixels;
    // A null source means the whole texture. A given one is copied, so the caller's rectangle need
    // not outlive the call.
    command.hasSource = source != nullptr;
    if (source) command.source = *source;
    command.target = dst;
    command.color = tint;
    command.angle = angle;
    command.flip = flip;
    command.clip = clip;
    if (angle == 0) {
        command.bounds = Around(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    } else {
        // Turned about its centre: the circle through its corners holds it.
        const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
        // Half the diagonal: a 30 by 40 picture reaches at most 25 pixels from its centre,
        // whatever the angle.
        const float half = std::sqrt(dst.w * dst.w + dst.h * dst.h) / 2;
        command.bounds = Around(cx - half, cy - half, cx + half, cy + half);
    }
    return Push(command);
}

// The fields that all kinds share are compared first, as they are cheap and settle most changes.
// The texture and pixel pointers are left out and the serial stands for them, so changed texture
// contents are noticed only if the serial changes too.
bool DrawList::Same(const DrawList& a, const DrawCommand& ca, const DrawList& b, const DrawCommand& cb) {
    if (ca.kind != cb.kind || ca.blend != cb.blend || !SameColor(ca.color, cb.color) ||
        ca.textureSerial != cb.textureSerial || !SameRect(ca.clip, cb.clip) || !SameRect(ca.bounds, cb.bounds))
        return false;
    switch (ca.kind) {
        case DrawCommand::Kind::Fill: return SameRect(ca.fill, cb.fill);
        case DrawCommand::Kind::Copy:
            return ca.hasSource == cb.hasSource && (!ca.hasSource || SameRect(ca.source, cb.source)) &&
                   ca.target.x == cb.target.x && ca.target.y == cb.target.y && ca.target.w == cb.target.w &&
                   ca.target.h == cb.target.h && ca.angle == cb.angle && ca.flip == cb.flip;
        case DrawCommand::Kind::Geometry:
            // Equal counts must be known before the memory is compared, or one side could be read
            // past its end. Offsets are not compared, since the same batch may sit elsewhere in
            // the other list. Comparing bytes treats 0 and -0 as different, which costs a redraw
            // but never a wrong picture.
            return ca.vertexCount == cb.vertexCount && ca.indexCount == cb.indexCount &&
                   std::memcmp(&a.vertices[ca.firstVertex], &b.vertices[cb.firstVertex],
                               sizeof(SDL_Vertex) * ca.vertexCount) == 0 &&
                   std::memcmp(&a.indices[ca.firstIndex], &b.indices[cb.firstIndex], sizeof(int) * ca.indexCount) == 0;
    }
    return false;
}

// The command keeps the clip and bounds it got from this list's target; they are not cut again to
// the other's.
void DrawList::MoveLastTo(DrawList& other) {
    if (commands.empty()) return;
    DrawCommand command = commands.back();
    commands.pop_back();
    if (command.kind == DrawCommand::Kind::Geometry) {
        // A call's vertices and indices are the last ones recorded.
        const auto firstVertex = static_cast<std::ptrdiff_t>(command.firstVertex);
        const auto firstIndex = static_cast<std::ptrdiff_t>(command.firstIndex);
        // Only the offsets change: a batch starting at vertex 10 here starts at 4 if the other
        // list holds 4 vertices. Its indices are relative, so they are copied as they are.
        command.firstVertex = static_cast<std::uint32_t>(other.vertices.size());
        command.firstIndex = static_cast<std::uint32_t>(other.indices.size());
        other.vertices.insert(other.vertices.end(), vertices.begin() + firstVertex, vertices.end());
        other.indices.insert(other.indices.end(), indices.begin() + firstIndex, indices.end());
        // Cutting the arrays back to where the batch began keeps the next-to-last batch at their
        // end, so this can be called again.
        vertices.resize(static_cast<std::size_t>(firstVertex));
        indices.resize(static_cast<std::size_t>(firstIndex));
    }
    other.commands.push_back(command);
}

namespace {

// A copy pixel for pixel (as SDL's software renderer sees it: the source within the
// picture, the target's corner and size truncated to whole pixels), mirrored or not but
// not turned, which SoftBlend can blend straight into the surface; `from` is then the
// source.
bool BlendsDirectly(const DrawCommand& c, const SDL_Surface* surface, SDL_Rect& from) {
    if (!surface || !c.pixels || c.kind != DrawCommand::Kind::Copy || c.blend != SDL_BLENDMODE_BLEND || c.angle != 0 ||
        (c.flip != SDL_FLIP_NONE && c.flip != SDL_FLIP_HORIZONTAL))
        return false;
    const SDL_Rect whole{0, 0, c.pixels->w, c.pixels->h};
    // On a false result this may be unset or half decided, so callers must use it only after true.
    from = c.hasSource ? Intersect(c.source, whole) : whole;
    // The sizes must match after truncation, as nothing is scaled on this path: a 32 by 16 source
    // fits a target of 32.6 by 16.2.
    return from.w > 0 && from.h > 0 && static_cast<int>(c.target.w) == from.w && static_cast<int>(c.target.h) == from.h &&
           SoftBlend::Handles(*c.pixels, *surface, c.color, c.flip == SDL_FLIP_HORIZONTAL);
}

// A translucent fill, which SoftBlend can blend straight into the surface.
bool FillsDirectly(const DrawCommand& c, const SDL_Surface* surface) {
    return surface && c.kind == DrawCommand::Kind::Fill && c.blend == SDL_BLENDMODE_BLEND &&
           SoftBlend::HandlesFill(*surface, c.color);
}

}  // namespace

// Calls run in recorded order, since later ones blend over earlier ones. Without a surface
// everything goes through SDL.
void DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Surface* surface) const {
    for (const DrawCommand& c : commands) {
        // Bounds lie inside the call's clip, so if they meet the area, the clip below cannot be
        // empty.
        const SDL_Rect touched = Intersect(c.bounds, area);
        if (Empty(touched)) continue;
        const SDL_Rect clip = Intersect(c.clip, area);
        if (SDL_Rect from; BlendsDirectly(c, surface, from)) {
            // What SDL still holds queued is drawn first, so the order stays.
            SDL_RenderFlush(renderer);
            // This writes to the surface without the renderer, so the renderer's clip does not
            // apply and the clip must be handed over.
            SoftBlend::Blend(*c.pixels, from, *surface, {static_cast<int>(c.target.x), static_cast<int>(c.target.y)}, clip,
                             c.color, c.flip == SDL_FLIP_HORIZONTAL);
            continue;
        }
        if (FillsDirectly(c, surface)) {
            // Fills need the same flush as copies: queued SDL calls recorded earlier would
            // otherwise land on top of this one.
            SDL_RenderFlush(renderer);
            SoftBlend::Fill(*surface, c.fill, clip, c.color);
            continue;
        }
        SDL_RenderSetClipRect(renderer, &clip);
        switch (c.kind) {
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRect(renderer, &c.fill);
                break;
            case DrawCommand::Kind::Geometry:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                if (c.texture) {
                    // Colour and alpha mods stay on the texture, and an earlier copy may have left
                    // its tint there. Batches carry their colours in the vertices, so the mods go
                    // back to neutral.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
                }
                SDL_RenderGeometry(renderer, c.texture, &vertices[c.firstVertex], static_cast<int>(c.vertexCount),
                                   &indices[c.firstIndex], static_cast<int>(c.indexCount));
                break;
            case DrawCommand::Kind::Copy:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
                // The plain call covers the common case. In the other one, the null centre makes
                // SDL turn the picture about the middle of its target, which is what the bounds in
                // AddCopy assume.
                if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
                    SDL_RenderCopyF(renderer, c.texture, c.hasSource ? &c.source : nullptr, &c.target);
                else
                    SDL_RenderCopyExF(renderer, c.texture, c.hasSource ? &c.source : nullptr, &c.target, c.angle,
                                      nullptr, c.flip);
                break;
        }
    }
    // Leaves the renderer unclipped and in plain blending, so the last call's settings do not leak
    // into later drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// A different target rectangle makes the old picture useless as a base, so everything is marked.
// Otherwise the cost is about one comparison per call while the frames agree, plus up to sixteen
// more at each mismatch.
void MarkDamage(const DrawList& drawn, const DrawList& next, TileGrid& grid) {
    if (!SameRect(drawn.TargetRect(), next.TargetRect())) {
        grid.MarkAll();
        return;
    }
    // Calls are paired in order; a pixel outside every marked call then sees the same
    // calls in the same order in both frames. An animation changes a call in place; a
    // call that came or went is found by looking a few calls ahead on either side.
    const auto& a = drawn.Commands();
    const auto& b = next.Commands();
    auto same = [&](std::size_t i, std::size_t j) { return DrawList::Same(drawn, a[i], next, b[j]); };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (same(i, j)) {
            ++i, ++j;
            continue;
        }
        // At most one of these becomes nonzero. With A B C drawn and A X B C next, B meets X; one
        // step ahead, B matches the new list's third call, so came = 1 and only X is marked.
        std::size_t gone = 0, came = 0;
        // The nearest match wins, and at equal distance a call that went is tried before one that
        // came.
        for (std::size_t d = 1; d <= LookAhead && !gone && !came; ++d) {
            if (i + d < a.size() && same(i + d, j)) gone = d;
            else if (j + d < b.size() && same(i, j + d)) came = d;
        }
        if (gone) {
            // Only the old list moves on, so the match just found is paired on the next pass. The
            // branch below does the same for the new list.
            for (; gone > 0; --gone) grid.Mark(a[i++].bounds);
        } else if (came) {
            for (; came > 0; --came) grid.Mark(b[j++].bounds);
        } else {
            // With no match nearby, the call counts as changed in place. Both bounds are needed:
            // the old one to uncover what was behind it, the new one to draw it where it is now.
            grid.Mark(a[i++].bounds);
            grid.Mark(b[j++].bounds);
        }
    }
    // When one list runs out, whatever remains in the other has no partner and is marked whole; at
    // most one of these loops does anything.
    for (; i < a.size(); ++i) grid.Mark(a[i].bounds);
    for (; j < b.size(); ++j) grid.Mark(b[j].bounds);
}

}  // namespace Tallgrass::Engine
