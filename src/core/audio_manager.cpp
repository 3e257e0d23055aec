/*
 * Plays a scene's named sounds through a reusable pool of sources, through temporary objects for
 * positional sounds and through a separate looping music source. wake builds the pool and
 * publishes the manager in two static refs. An effect passes the sound setting, findSound and
 * pickClip before it gets a source, and is dropped at the first step that fails. Music starts
 * whatever its setting, and MusicOnOff then mutes or unmutes it.
 */
#include "core/audio_manager.h"

#include "core/global_audio_player.h"
#include "core/time_to_live.h"
#include "core/util.h"
#include "platform/audio/audio_clip_codec.h"
#include "platform/content/registry.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/services/random.h"

#include <string>

namespace game {
namespace {

// Searches the object first, then its children depth first, and stops at the first match. Dead
// components and those the registry has no type for are skipped.
bool holds(const platform::GameObject& object, const platform::TypeInfo& type, const platform::Registry& registry) {
    for (const auto& c : object.components()) {
        if (!c->isAlive()) continue;
        const platform::TypeInfo* info = registry.typeOf(*c);
        if (info && info->isA(type)) return true;
    }
    for (const auto& child : object.children())
        if (holds(*child, type, registry)) return true;
    return false;
}

bool holds(const platform::Scene* scene, const platform::TypeInfo& type, const platform::Registry& registry) {
    if (scene == nullptr) return false;
    for (const auto& root : scene->roots())
        if (holds(*root, type, registry)) return true;
    return false;
}

void journal(std::string_view what, std::string_view name) {
    std::string line(what);
    line += ' ';
    line += name;
    platform::Journal::record(std::move(line));
}

}  // namespace

void AudioManager::wake() {
    Instance = this;
    GlobalAudioPlayer::audioPlayer = this;

    // Zero or less gives an empty pool; without the clamp a negative count would become a huge
    // size in the cast.
    source.assign(static_cast<std::size_t>(totalAudioSource > 0 ? totalAudioSource : 0), {});
    for (int i = 0; i < static_cast<int>(source.size()); ++i) {
        platform::GameObject& slot = engine().createObject("AudioSource " + std::to_string(i), &gameObject());
        auto& audio = slot.addComponent<platform::AudioSource>();
        audio.setPlayOnAwake(false);
        source[static_cast<std::size_t>(i)] = audio;
    }
}

// The result also stays in index, which Play reads afterwards. The modulo brings index back to 0
// after the last slot, so three busy slots step it through 1, 2, 0. An empty pool gives 0 too,
// which is then no valid slot, so the caller must check it against the size.
int AudioManager::IndexAudioSource() {
    index = 0;
    const int count = static_cast<int>(source.size());
    for (int i = 0; i < count; ++i) {
        const platform::AudioSource* slot = source[static_cast<std::size_t>(i)].get();
        if (slot == nullptr || !slot->isPlaying()) return index;
        index = (index + 1) % count;
    }
    return index;
}

// With duplicate names the first in the list wins. The result points into sounds, so it must not
// be kept across a change to that vector.
const Sound* AudioManager::findSound(std::string_view name, std::string_view prefix) const {
    for (const Sound& s : sounds)
        if (s.name == name) return &s;
    platform::log::warning("{}  {} not found", prefix, name);
    return nullptr;
}

const std::shared_ptr<const platform::AudioClip>* AudioManager::pickClip(const Sound& sound) {
    if (sound.clip.empty()) {
        platform::log::warning("Sound {} has no clips", sound.name);
        return nullptr;
    }
    // The modulo turns the draw into a valid index: with 3 clips, a draw of 500 gives 500 % 3 = 2.
    // The empty check has to come first, as modulo by zero is undefined.
    rand = platform::Random::global().range(0, 1000) % static_cast<int>(sound.clip.size());
    return &sound.clip[static_cast<std::size_t>(rand)];
}

// A type name the registry does not know counts as absent. The kept scene is searched as well as
// the active one.
bool AudioManager::sceneHolds(std::string_view typeName) const {
    const platform::Registry& registry = engine().registry();
    const platform::TypeInfo* type = registry.find(typeName);
    if (type == nullptr) return false;
    platform::SceneManager& scenes = engine().scenes();
    return holds(scenes.activeScene(), *type, registry) || holds(&scenes.keptScene(), *type, registry);
}

void AudioManager::Play(std::string_view name) {
    // The setting is consulted only where the game or the menu runs.
    if ((sceneHolds("GameManager") || sceneHolds("Menu")) && !Util::sound) return;

    const Sound* sound = findSound(name, "Sound");
    if (sound == nullptr) return;
    const auto* clip = pickClip(*sound);
    if (clip == nullptr) return;

    IndexAudioSource();
    platform::AudioSource* slot = index < static_cast<int>(source.size())
                                      ? source[static_cast<std::size_t>(index)].get()
                                      : nullptr;
    if (slot == nullptr) {
        platform::log::error("AudioManager: no audio source in slot {}; {} is not played", index, name);
        return;
    }
    // Pool sources are reused, so every setting is written again; otherwise a slot would keep the
    // pitch or loop flag of its previous sound. When all slots are busy, this takes over slot 0.
    slot->setPitch(sound->pitch);
    slot->setVolume(sound->volume);
    slot->setLoop(sound->loop);
    slot->setClip(*clip);
    slot->setSpatialBlend(0);
    slot->play();
    journal("sound", name);
}

// Unlike Play, this obeys the sound setting in every scene, with or without a GameManager or Menu.
void AudioManager::PlaySoundAtPosition(std::string_view name, platform::Transform& worldPosition) {
    if (!Util::sound) return;

    const Sound* sound = findSound(name, "Sound");
    if (sound == nullptr) return;
    const auto* clip = pickClip(*sound);
    if (clip == nullptr) return;
    IndexAudioSource();

    platform::GameObject& object = engine().createObject(std::string(name), &worldPosition.gameObject());
    object.transform().setPosition(worldPosition.position());
    auto& audio = object.addComponent<platform::AudioSource>();
    audio.setPlayOnAwake(false);
    audio.setClip(*clip);
    audio.setSpatialBlend(1);
    audio.setMinDistance(4);
    audio.setVolume(sound->volume);
    audio.setLoop(sound->loop);
    audio.play();
    journal("sound3d", name);

    // A one-shot object is removed after its clip's length, while a looping sound has no end to
    // time. The clip entry may be null, so it is tested before its length is read.
    if (!sound->loop && *clip) object.addComponent<TimeToLive>().LifeTime = static_cast<float>((*clip)->length());
}

void AudioManager::PlayMusic(std::string_view name) {
    platform::GameObject& object = engine().createObject("Music");
    auto& audio = object.addComponent<platform::AudioSource>();
    audio.setPlayOnAwake(false);
    music = audio;
    // The remembered mute state belonged to the previous source; resetting it lets MusicOnOff
    // journal a mute for the new track as well.
    musicMuted_ = false;

    const Sound* sound = findSound(name, "Name");
    if (sound == nullptr) return;
    if (sound->clip.empty()) {
        platform::log::warning("Sound {} has no clips", sound->name);
        return;
    }
    audio.setClip(sound->clip.front());
    audio.setLoop(true);
    audio.setVolume(sound->volume);
    audio.setPitch(sound->pitch);
    audio.play();
    journal("music", name);
    // Needed here so that a track started while music is off is muted at once.
    MusicOnOff();
}

void AudioManager::MusicOnOff() {
    platform::AudioSource* track = music.get();
    if (track == nullptr) return;
    const bool mute = !Util::music;
    track->setMute(mute);
    // The mute is applied on every call but journaled only when it changes.
    if (mute != musicMuted_) platform::Journal::record(mute ? "music mute" : "music unmute");
    musicMuted_ = mute;
}

void AudioManager::registerType(platform::Registry& registry) {
    registry.record<Sound>("Sound")
        .field("name", &Sound::name)
        .field("clip", &Sound::clip)
        .field("volume", &Sound::volume)
        .field("pitch", &Sound::pitch)
        .field("loop", &Sound::loop)
        .field("source", &Sound::source);
    registry.component<AudioManager>("AudioManager")
        .field("sounds", &AudioManager::sounds)
        .field("rand", &AudioManager::rand)
        .field("index", &AudioManager::index)
        .field("totalAudioSource", &AudioManager::totalAudioSource)
        .field("source", &AudioManager::source)
        .field("music", &AudioManager::music)
        .op("IndexAudioSource", &AudioManager::IndexAudioSource)
        .op("Play", +[](AudioManager& m, const std::string& name) { m.Play(name); })
        .op("PlayMusic", +[](AudioManager& m, const std::string& name) { m.PlayMusic(name); })
        .op("MusicOnOff", &AudioManager::MusicOnOff);
}

}  // namespace game
