/*
 * Plays small generated sound files and silent clips through the audio engine and compares the
 * players, the play log, the logged lines and the mixer's own state with what is expected. The
 * file writers build WAV and Ogg files byte by byte in a folder of the test's own. The fixture
 * opens audio without a device, so a play ends by the virtual clock, which moves when a test runs
 * frames. Tests that need the mixer set SDL's dummy driver first and then open a device. The
 * fixture collects logged lines as well, so a test can also require that nothing was logged.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Clip lengths below are counted in these frames: 30 of them make half a second.
constexpr float frame = 1 / 60.f;

// Writes the lowest `bytes` bytes of the value, least significant first, which is the order both
// WAV and Ogg use, whatever the machine's own order is. The value 16 in 4 bytes becomes 10 00 00
// 00 in hexadecimal.
void Put(std::ofstream& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A 440 Hz tone as 16-bit mono PCM. `extraChunk` puts an odd-sized chunk
// before the samples, as some editors do.
void WriteWav(const std::filesystem::path& path, double seconds, int rate,
              bool extraChunk = false) {
    // Rounded, not cut off, so that a product a hair below a whole number does not lose a sample.
    // 1.25 s at 16000 Hz gives 20000 samples and 40000 bytes of data.
    const auto samples = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataSize = samples * 2;
    // Chunk header, five bytes of content and one byte of padding: RIFF chunks start at even
    // offsets, and the padding is not counted in the chunk's own size field. A reader that skips 5
    // bytes instead of 6 misses the "data" chunk that follows.
    const uint32_t extraSize = extraChunk ? 8 + 5 + 1 : 0;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size covers what comes after this field: the word WAVE, the format chunk's header
    // and body, the extra chunk if there is one, and the data chunk. Half a second at 44100 Hz
    // gives 4 + 24 + 0 + 8 + 44100 = 44136.
    Put(out, 4 + 8 + 16 + extraSize + 8 + dataSize, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4); // bytes per second
    Put(out, 2, 2);        // bytes per frame
    Put(out, 16, 2);       // bits per sample
    // The size is written as single characters because a zero byte inside a string literal would
    // end the output there.
    if (extraChunk) out << "LIST" << '\5' << '\0' << '\0' << '\0' << "abcde" << '\0';
    out << "data";
    Put(out, dataSize, 4);
    for (uint32_t i = 0; i < samples; ++i)
        Put(out,
            static_cast<uint16_t>(
                std::lround(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate))),
            2);
}

// An Ogg page holding one packet.
void WriteOggPage(std::ofstream& out, int type, uint64_t granule, int sequence,
                  const std::string& packet) {
    // The zero byte after the capture pattern is the format's version. It is streamed as a
    // character of its own, since a literal stops at its first zero.
    out << "OggS" << '\0';
    // Header flags: 2 marks the first page of a stream, 4 the last one, 0 a page in between.
    out.put(static_cast<char>(type));
    Put(out, granule, 8);
    Put(out, 0x1234, 4); // stream serial number
    Put(out, sequence, 4);
    Put(out, 0, 4); // checksum: the length reader does not check it
    // One segment, whose length is the next byte. This holds for packets shorter than 255 bytes,
    // because a segment length of 255 means that the packet goes on; the packets written here have
    // 30, 40 and 17 bytes.
    out.put(1);
    out.put(static_cast<char>(packet.size()));
    out << packet;
}

// The pages of an Ogg Vorbis stream that the length reader looks at: the
// identification header first and a last page with the final sample count.
void WriteOgg(const std::filesystem::path& path, uint32_t rate, uint64_t samples) {
    std::ofstream out(path, std::ios::binary);
    // The length is given so that the packet type byte and the six letters are taken as exactly 7
    // bytes.
    std::string id("\1vorbis", 7);
    id += std::string(4, '\0') + '\1'; // version, one channel
    for (int i = 0; i < 4; ++i)
        id += static_cast<char>((rate >> (8 * i)) & 0xff);
    // With these 14 bytes the header packet reaches the 30 bytes that Vorbis prescribes: 7 + 5 + 4
    // + 12 + 2.
    id += std::string(12, '\0') + "\xb8\1"; // bit rates, block sizes, framing
    WriteOggPage(out, 2, 0, 0, id);
    // A page in the middle with half the count: a reader that took the granule position of the
    // first page it met after the header would report half the length, and the test would notice.
    WriteOggPage(out, 0, samples / 2, 1, std::string(40, 'x'));
    WriteOggPage(out, 4, samples, 2, std::string(17, 'y'));
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        // Saved before the assertion below, because TearDown runs even when SetUp fails and puts
        // this level back.
        previousLevel = Log::Level();
        ASSERT_TRUE(Audio::Open(false));
        Audio::ClearPlayLog();
        std::filesystem::create_directories(dir);
        // Set last, so `logged` holds what the test itself causes and not lines from opening
        // audio.
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken out before the fixture goes
        // away. The world is a member and is destroyed after TearDown, which means its players are
        // still there when audio closes.
        Log::SetSink({});
        Log::SetLevel(previousLevel);
        Audio::Close();
        Audio::ClearPlayLog();
        std::filesystem::remove_all(dir);
    }
    // Makes a player on an object of its own under "speakers", so its path in the logs is
    // "speakers/" and the name. The clip may be null, and nothing is played yet.
    AudioSource* Player(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* player = world.CreateObject(name, speakers)->AddComponent<AudioSource>();
        player->clip = std::move(clip);
        return player;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(frame);
    }

    // The process id keeps test programs that run at the same time out of each other's files,
    // which TearDown deletes with the whole folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lettertrain-audio-" + std::to_string(getpid()));
    LogLevel previousLevel = LogLevel::Warn;
    std::vector<std::string> logged;
    World world;
    // Has to be declared after `world`, since members are initialised in the order of their
    // declaration.
    GameObject* speakers = world.CreateObject("speakers");
};

TEST_F(AudioTest, ClipLengthsComeFromTheFileHeaders) {
    WriteWav(dir / "tone.wav", 0.5, 44100);
    WriteWav(dir / "chime.wav", 1.25, 16000, true);
    // 132741 samples at 44100 Hz are 3.01 s, a length that does not come out if the reader rounds
    // to whole seconds.
    WriteOgg(dir / "song.ogg", 44100, 3 * 44100 + 441);
    std::ofstream(dir / "noise.wav") << "not a sound";

    auto tone = AudioClip::Load((dir / "tone.wav").string());
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->name, "tone");
    EXPECT_DOUBLE_EQ(tone->Length(), 0.5);
    EXPECT_EQ(AudioClip::Load((dir / "tone.wav").string()), tone) << "loaded once, shared";

    auto chime = AudioClip::Load((dir / "chime.wav").string());
    ASSERT_NE(chime, nullptr);
    EXPECT_DOUBLE_EQ(chime->Length(), 1.25);
    auto song = AudioClip::Load((dir / "song.ogg").string());
    ASSERT_NE(song, nullptr);
    EXPECT_DOUBLE_EQ(song->Length(), 3.01);
    EXPECT_TRUE(logged.empty());

    EXPECT_EQ(AudioClip::Load((dir / "noise.wav").string()), nullptr);
    EXPECT_EQ(AudioClip::Load((dir / "absent.wav").string()), nullptr);
    // Asked for twice on purpose: the second failure adds no line, so three failed loads leave two
    // lines.
    EXPECT_EQ(AudioClip::Load((dir / "absent.wav").string()), nullptr);
    ASSERT_EQ(logged.size(), 2u) << "one line per bad file";
    EXPECT_NE(logged[0].find("noise.wav"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("absent.wav"), std::string::npos) << logged[1];
}

TEST_F(AudioTest, PlayingEndsAfterTheClipLengthOnTheVirtualClock) {
    WriteWav(dir / "tone.wav", 0.5, 44100);
    AudioSource* player = Player("voice", AudioClip::Load((dir / "tone.wav").string()));
    ASSERT_NE(player->clip, nullptr);
    EXPECT_FALSE(player->IsPlaying());
    // The clip starts at a time other than zero, so an end computed without the start time would
    // show.
    Frames(10);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    // 29 frames are 0.483 s and 31 are 0.517 s. The exact end at 30 is left out, because the
    // summed float frames may fall on either side of 0.5.
    Frames(29);
    EXPECT_TRUE(player->IsPlaying());
    Frames(2);
    EXPECT_FALSE(player->IsPlaying());

    player->loop = true;
    player->Play();
    // 3.3 s, more than six times the clip's length.
    Frames(200);
    EXPECT_TRUE(player->IsPlaying()) << "a looping clip plays until stopped";
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioTest, ANewPlayCutsOffTheClipThePlayerWasPlaying) {
    AudioSource* player = Player("voice", AudioClip::Silent("long", 1));
    player->Play();
    Frames(12); // 0.2 s
    player->clip = AudioClip::Silent("short", 0.5);
    player->Play();
    // "short" began at 0.2 s and ends at 0.7 s, while "long" would have ended at 1.0 s, so at 0.8
    // s silence proves that the old end time no longer counts.
    Frames(36); // 0.8 s: "long" would still be playing had it not been cut off
    EXPECT_FALSE(player->IsPlaying());

    const auto& plays = Audio::PlayLog();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "long");
    EXPECT_EQ(plays[1].clip, "short");
    // Not compared exactly, since the time is a sum of twelve float frames.
    EXPECT_NEAR(plays[1].time, 0.2, 1e-6);
}

TEST_F(AudioTest, PlayersSoundTogetherOnTheirOwnChannels) {
    // Plays are logged at the info level; the lines compared at the end do not reach the sink if
    // the level is stricter.
    Log::SetLevel(LogLevel::Info);
    auto song = AudioClip::Silent("song", 3);
    song->group = "music";
    AudioSource* music = Player("backgroundAudio", song);
    AudioSource* voice = Player("audioSource", AudioClip::Silent("a", 1));
    // Channels belong to players from the start: both have one before anything plays.
    EXPECT_NE(music->Channel(), voice->Channel());

    music->Play();
    Frames(6);
    voice->SetVolume(0.5f);
    voice->Play();
    // At 0.6 s on the clock the song has 2.4 s left and the voice, started at 0.1 s, has half a
    // second left.
    Frames(30);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(voice->IsPlaying());

    const auto& plays = Audio::PlayLog();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].player, "speakers/backgroundAudio");
    EXPECT_EQ(plays[0].group, "music");
    EXPECT_EQ(plays[1].player, "speakers/audioSource");
    EXPECT_EQ(plays[1].group, "");
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "sound: t=0.000 player=speakers/backgroundAudio clip=song group=music",
                          "sound: t=0.100 player=speakers/audioSource clip=a group="}));
}

// A call compares the name with the clip and the group of each play since the last call, then
// counts them all as looked at, whether one matched or not. Asking for two names in turn therefore
// needs a play before each question.
TEST_F(AudioTest, ConsumePlayedLooksAtThePlaysSinceThePreviousCall) {
    auto letter = AudioClip::Silent("b", 1);
    letter->group = "AlphabetSound";
    AudioSource* player = Player("voice", letter);
    player->Play();
    EXPECT_TRUE(Audio::ConsumePlayed("AlphabetSound")) << "by group";
    EXPECT_FALSE(Audio::ConsumePlayed("b")) << "already looked at by the previous call";

    player->Play();
    EXPECT_FALSE(Audio::ConsumePlayed("c"));
    EXPECT_FALSE(Audio::ConsumePlayed("b")) << "the previous call moved past it, though no match";

    player->Play();
    player->clip = AudioClip::Silent("clap", 1);
    player->Play();
    EXPECT_TRUE(Audio::ConsumePlayed("b")) << "by name, among several";
    EXPECT_FALSE(Audio::ConsumePlayed("")) << "an ungrouped clip has no group to match";

    player->Play();
    Audio::ClearPlayLog();
    EXPECT_TRUE(Audio::PlayLog().empty());
    EXPECT_FALSE(Audio::ConsumePlayed("clap"));
    // Earlier calls had moved past four plays. After the clearing this one is the first entry of
    // the log, and it must still count as new.
    player->Play();
    EXPECT_TRUE(Audio::ConsumePlayed("clap"));
}

TEST_F(AudioTest, InactivePlayersAreSilentAndChannelsAreReused) {
    AudioSource* player = Player("voice", AudioClip::Silent("a", 5));
    player->Play();
    player->gameObject->SetActive(false);
    EXPECT_FALSE(player->IsPlaying()) << "deactivating stops it";

    logged.clear();
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    // The refused play is not recorded: the one entry is from the play before the object was
    // switched off.
    EXPECT_EQ(Audio::PlayLog().size(), 1u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("speakers/voice"), std::string::npos) << logged[0];

    player->gameObject->SetActive(true);
    player->clip = nullptr;
    player->Play();
    EXPECT_EQ(logged.size(), 2u) << "no clip: one line";

    // Read before the destroy, because `player` must not be used once its object is gone.
    const int channel = player->Channel();
    world.Destroy(player->gameObject);
    Frames(1);
    EXPECT_EQ(Player("next", nullptr)->Channel(), channel) << "a freed channel is handed out again";
}

// SDL's dummy driver stands in for a sound card, so the mixer code runs
// without making a noise; nothing here depends on how fast it plays.
TEST_F(AudioTest, WithADeviceClipsAreDecodedAndPlayOnTheirChannels) {
    // SDL looks at this variable when its audio starts, so it is set before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Open(true));
    ASSERT_TRUE(Audio::HasDevice());
    WriteWav(dir / "tone.wav", 0.5, 44100);
    auto tone = AudioClip::Load((dir / "tone.wav").string());
    ASSERT_NE(tone, nullptr);
    EXPECT_DOUBLE_EQ(tone->Length(), 0.5);
    EXPECT_FALSE(tone->IsDecoded()) << "loading reads the headers only";

    std::vector<AudioSource*> players;
    for (int i = 0; i < 20; ++i)
        players.push_back(Player(std::to_string(i), tone));
    AudioSource* last = players.back(); // beyond the channels opened at first
    // Looping keeps the half-second clip from running out while the checks below are made.
    last->loop = true;
    last->Play();
    EXPECT_TRUE(tone->IsDecoded()) << "the first play decodes it";
    last->SetVolume(0.3f);
    EXPECT_TRUE(last->IsPlaying());
    // The mixer gets the volume times the gain, and nothing while muted.
    const int channel = last->Channel();
    // Passing -1 asks for the volume without changing it. The mixer's scale goes to 128: 0.3 gives
    // 38.4, cut to 38, and with the gain of 0.5 below 0.15 gives 19.2, cut to 19.
    EXPECT_EQ(Mix_Volume(channel, -1), 38); // 0.3 of 128
    last->SetGain(0.5f);
    EXPECT_EQ(Mix_Volume(channel, -1), 19);
    last->SetMute(true);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    last->SetMute(false);
    EXPECT_EQ(Mix_Volume(channel, -1), 19);
    EXPECT_FLOAT_EQ(last->Level(), 0.15f);
    last->Stop();
    EXPECT_FALSE(last->IsPlaying());
    EXPECT_EQ(logged, std::vector<std::string>{});
    EXPECT_EQ(Audio::PlayLog().size(), 1u) << "plays are recorded with a device too";
}

// A run opens its device once its first picture is shown: what started
// before then plays on it from its beginning, and what is over stays over.
TEST_F(AudioTest, SoundsStartedBeforeTheDeviceOpensPlayOnItOnceItOpens) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WriteWav(dir / "prompt.wav", 0.5, 44100);
    WriteWav(dir / "click.wav", 0.02, 44100);
    WriteWav(dir / "song.wav", 0.5, 44100);
    auto prompt = AudioClip::Load((dir / "prompt.wav").string());
    auto click = AudioClip::Load((dir / "click.wav").string());
    // `true` loads the clip as streamed, so it goes to the mixer's music stream and not to a
    // channel.
    auto song = AudioClip::Load((dir / "song.wav").string(), true);
    AudioSource* voice = Player("voice", prompt);
    AudioSource* tap = Player("tap", click);
    AudioSource* music = Player("music", song);
    // Shares its clip with `voice` but is never started, so opening the device must go by what
    // each player was doing, not by the clip.
    AudioSource* idle = Player("idle", prompt);
    music->loop = true;
    music->SetVolume(0.5f);
    for (AudioSource* player : {voice, tap, music})
        player->Play();
    // Three frames are 0.05 s, past the 0.02 s of the click and well inside the 0.5 s of the
    // prompt.
    Frames(3); // the click is over on the clock, the prompt is not
    // Without a device a play needs the clip's length alone, so the samples are not read.
    EXPECT_FALSE(prompt->IsDecoded());

    ASSERT_TRUE(Audio::OpenDevice());
    EXPECT_NE(Mix_Playing(voice->Channel()), 0);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(Mix_Playing(tap->Channel()), 0);
    EXPECT_FALSE(tap->IsPlaying());
    EXPECT_EQ(Mix_Playing(idle->Channel()), 0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NE(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64) << "with its volume";
    EXPECT_EQ(Audio::PlayLog().size(), 3u) << "each play recorded once";
    EXPECT_TRUE(Audio::OpenDevice()) << "opening it again changes nothing";
    EXPECT_EQ(logged, std::vector<std::string>{});
    voice->Stop();
    music->Stop();
}

// The device is opened in the format the game's clips are made in (16-bit
// mono at 22050 Hz), so a decoded clip holds its file's samples unconverted.
TEST_F(AudioTest, ClipsInTheGamesFormatAreKeptAtTheirFilesSize) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Open(true));
    WriteWav(dir / "voice.wav", 0.5, 22050);
    auto voice = AudioClip::Load((dir / "voice.wav").string());
    ASSERT_NE(voice, nullptr);
    AudioSource* speaker = Player("speaker", voice);
    speaker->Play();
    ASSERT_TRUE(voice->IsDecoded());
    // The mixer counts bytes: 0.5 × 22050 = 11025 samples of 2 bytes make 22050. A stereo device,
    // or one at 44100 Hz, would double that.
    EXPECT_EQ(voice->Chunk()->alen, 11025u * 2) << "half a second of 16-bit mono";
    speaker->Stop();
}

// Music is streamed: its clip is never decoded whole, its volume and gain go
// to the mixer's music stream, and a later streamed play takes the stream
// over from the player that had it.
TEST_F(AudioTest, StreamedClipsPlayOnTheMusicStream) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::Open(true));
    WriteWav(dir / "song.wav", 0.5, 44100);
    WriteWav(dir / "other.wav", 0.5, 44100);
    auto song = AudioClip::Load((dir / "song.wav").string(), true);
    auto other = AudioClip::Load((dir / "other.wav").string(), true);
    ASSERT_NE(song, nullptr);
    EXPECT_TRUE(song->IsStreamed());
    EXPECT_DOUBLE_EQ(song->Length(), 0.5);

    AudioSource* music = Player("music", song);
    // Both players loop, so when one stops playing below it is through the takeover or Stop, not
    // because its clip ran out.
    music->loop = true;
    music->SetVolume(0.5f);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(song->IsDecoded());
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    music->SetGain(0.5f);
    // Volume 0.5 times gain 0.5 is 0.25, and a quarter of 128 is 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), 32) << "ducking reaches the stream";

    AudioSource* next = Player("next", other);
    next->loop = true;
    next->Play();
    EXPECT_FALSE(music->IsPlaying()) << "the stream was taken over";
    music->Stop();
    EXPECT_TRUE(next->IsPlaying()) << "stopping the former player leaves the stream alone";
    next->Stop();
    EXPECT_FALSE(next->IsPlaying());
    EXPECT_EQ(Audio::PlayLog().size(), 2u);
    EXPECT_EQ(logged, std::vector<std::string>{});
}

TEST_F(AudioTest, APauseHoldsEveryChannelAndTheMusicWhereTheyStand) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No device yet: the voice starts on the clock and is carried over when the device opens
    // during the pause.
    ASSERT_TRUE(Audio::Open(false));
    WriteWav(dir / "tone.wav", 0.5, 44100);
    WriteWav(dir / "song.wav", 0.5, 44100);
    AudioSource* voice = Player("voice", AudioClip::Load((dir / "tone.wav").string()));
    AudioSource* music = Player("music", AudioClip::Load((dir / "song.wav").string(), true));
    voice->Play();
    // The mixer marks a pause with SDL's clock in milliseconds, and a mark
    // of 0 holds nothing: let the clock start first.
    SDL_GetTicks();
    SDL_Delay(2);
    Audio::SetPaused(true);
    // A device that opens during the pause starts held too.
    ASSERT_TRUE(Audio::OpenDevice());
    EXPECT_EQ(Mix_Paused(voice->Channel()), 1);
    music->loop = true;
    music->Play();
    // The music began after the first call, so the pause is asked for again while already on; the
    // call has to hold a stream that started in between.
    Audio::SetPaused(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    // The mixer counts a held channel as playing, and no frame has moved the virtual clock, so
    // neither side sees an end.
    EXPECT_TRUE(voice->IsPlaying()) << "held, not ended";
    EXPECT_TRUE(music->IsPlaying());

    Audio::SetPaused(false);
    EXPECT_EQ(Mix_Paused(voice->Channel()), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    music->Stop();
    EXPECT_EQ(logged, std::vector<std::string>{});
}

} // namespace
