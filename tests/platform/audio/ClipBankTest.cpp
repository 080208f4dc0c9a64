/*
 * Exercises the two ways to get a chunk from ClipBank: Get, which returns it finished, and
 * GetLater, which takes a shared callback and is answered as Work makes the clip piece by piece.
 * Both lead to the same chunk for a name. The caller's share of the callback stands for its
 * interest: once that is gone, the request is dropped.
 */
#include "platform/audio/ClipBank.h"

#include <memory>
#include <vector>

#include "common/DiskAudioRecording.h"
#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "platform/audio/AudioMixer.h"

namespace {

using Tallgrass::Engine::AudioMixer;
using Tallgrass::Engine::ClipBank;

// A bank on an open device (chunks are converted to its format).
class ClipBankTest : public Tallgrass::Testing::TallgrassTest {
protected:
    // A request whose calls are counted, with the chunk of the last one.
    struct Request {
        int calls = 0;
        Mix_Chunk* chunk = nullptr;
        // The callback captures this, so a Request must stay where it was built; a copy would go
        // on counting into the first one.
        std::shared_ptr<ClipBank::ChunkReady> ready =
            std::make_shared<ClipBank::ChunkReady>([this](Mix_Chunk* c) {
                ++calls;
                chunk = c;
            });
    };

    // Work calls of one piece each until nothing is left.
    int PiecesUntilDone() {
        int pieces = 0;
        // Stops at 10000 pieces, so a bank that never finishes fails a check instead of hanging.
        while (bank.Working() && pieces < 10000) {
            bank.Work(0);
            ++pieces;
        }
        return pieces;
    }

    Tallgrass::Testing::TempDir dir;
    Tallgrass::Testing::DiskAudioRecording recording{dir.Path() / "out.raw"};
    AudioMixer mixer;
    // A reference into mixer, so it has to be declared after it.
    ClipBank& bank = mixer.Clips();
};

TEST_F(ClipBankTest, TheThemeAskedForLaterIsMadeOverManyPiecesAndEveryRequestGetsItsChunk) {
    ASSERT_TRUE(mixer.IsLive());
    Request first, second;
    bank.GetLater("MainTheme", first.ready);
    // A second request for a clip still being made joins the first: both callbacks run once, with
    // the same chunk.
    bank.GetLater("MainTheme", second.ready);
    EXPECT_FALSE(bank.Ready("MainTheme"));
    EXPECT_EQ(first.calls, 0);
    // A note a piece: a long frame's worth of work becomes many short ones.
    EXPECT_GT(PiecesUntilDone(), 50);
    EXPECT_TRUE(bank.Ready("MainTheme"));
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    ASSERT_NE(first.chunk, nullptr);
    EXPECT_EQ(first.chunk, second.chunk);
    EXPECT_EQ(bank.Get("MainTheme"), first.chunk);

    // Once made, a request is answered at once.
    Request third;
    bank.GetLater("MainTheme", third.ready);
    EXPECT_EQ(third.calls, 1);
    EXPECT_EQ(third.chunk, first.chunk);
}

TEST_F(ClipBankTest, GetFinishesAClipBeingMadeAndAnswersThoseWaiting) {
    Request waiting;
    bank.GetLater("MainTheme", waiting.ready);
    // Starts the clip, so that Get meets it half made.
    bank.Work(0);
    Mix_Chunk* chunk = bank.Get("MainTheme");
    ASSERT_NE(chunk, nullptr);
    EXPECT_FALSE(bank.Working());
    // The waiting request was answered inside Get, as no Work ran after it.
    EXPECT_EQ(waiting.calls, 1);
    EXPECT_EQ(waiting.chunk, chunk);
}

TEST_F(ClipBankTest, ARequestWhoseOwnerWentAwayIsDropped) {
    auto gone = std::make_unique<Request>();
    int called = 0;
    auto kept = std::make_shared<ClipBank::ChunkReady>([&](Mix_Chunk*) { ++called; });
    bank.GetLater("CowMoo", gone->ready);
    bank.GetLater("CowMoo", kept);
    // Frees the callback together with the Request it writes to. Were it still called, it would
    // write to freed memory; the request kept beside it must be answered all the same.
    gone.reset();
    PiecesUntilDone();
    EXPECT_EQ(called, 1);
}

TEST_F(ClipBankTest, ARequestMayDropItselfAndAskForMoreWhenCalled) {
    std::shared_ptr<ClipBank::ChunkReady> ready;
    std::vector<Mix_Chunk*> chunks;
    auto next = std::make_shared<ClipBank::ChunkReady>([&](Mix_Chunk* c) { chunks.push_back(c); });
    ready = std::make_shared<ClipBank::ChunkReady>([&](Mix_Chunk* c) {
        chunks.push_back(c);
        // Gives up the test's own share while the function is running. The next line still reads
        // its captures, so the caller has to keep the function alive until it returns.
        ready.reset();
        // Adds a request in the middle of an answer. The same PiecesUntilDone loop goes on to make
        // DogBark, which gives the second chunk.
        bank.GetLater("DogBark", next);
    });
    bank.GetLater("CatMeow", ready);
    PiecesUntilDone();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], bank.Get("CatMeow"));
    EXPECT_EQ(chunks[1], bank.Get("DogBark"));
    EXPECT_NE(chunks[0], chunks[1]);
}

TEST_F(ClipBankTest, AnUnknownClipAskedForLaterIsAnsweredAtOnceWithNothing) {
    Request request;
    bank.GetLater("Moo", request.ready);
    // The answer is a call with null, not silence, so a caller is never left waiting for a name
    // that does not exist.
    EXPECT_EQ(request.calls, 1);
    EXPECT_EQ(request.chunk, nullptr);
    EXPECT_FALSE(bank.Working());
    EXPECT_TRUE(log.Contains("Audio: there is no clip named Moo"));
}

}  // namespace
