#pragma once
// The forty sound effects by their numbers, shared by everything that asks for one: the
// world's rules, the battle and the toolkit name them, the sound player plays them.

namespace zk {

enum class SoundEffect : int {
    Lclick = 1,  // a left click taken, an enabled button clicked
    Rclick = 2,  // a right click taken, a disabled button clicked
    Power = 3,   // commands, level-ups, awakenings, goods used
    Trade = 4,
    Equip = 5,
    Attack = 6,
    Critical = 7,
    Death = 8,
    Break = 9,      // a breakthrough in battle
    Magic01 = 10,   // Magic01 to Magic27 are 10 to 36
    Weapon01 = 37,  // Weapon01 to Weapon04 are 37 to 40
};

inline constexpr int kSoundEffectCount = 40;
inline constexpr int kMagicSounds = 27;
inline constexpr int kWeaponSounds = 4;

// MagicN for n in 1..27, WeaponN for n in 1..4.
constexpr SoundEffect MagicSound(int n) {
    return static_cast<SoundEffect>(static_cast<int>(SoundEffect::Magic01) + n - 1);
}
constexpr SoundEffect WeaponSound(int n) {
    return static_cast<SoundEffect>(static_cast<int>(SoundEffect::Weapon01) + n - 1);
}

constexpr int NumberOf(SoundEffect effect) { return static_cast<int>(effect); }

}  // namespace zk
