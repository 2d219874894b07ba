#pragma once
// The player's generals are made here: the commander at the start of a game and every
// general hired later. The creation screen gathers what the player chose into a draft and
// asks these rules what it may offer and, on confirmation, to write the general.
#include <string>
#include <string_view>

namespace zk {

class RandomSource;
class World;

inline constexpr int kNameBytes = 14;  // seven full-width characters
inline constexpr const char* kStartingFlag = "Flag01.bmp";

// What the player has chosen so far. Texts are Shift-JIS.
struct GeneralDraft {
    std::string name;
    std::string face;  // face picture file name, empty for none
    std::string flag = kStartingFlag;
    bool male = false;
    int race = 0;  // 0..6
};

// Name keyboard: a character is added while the name is shorter than 14 bytes; the back key
// takes off the last character (two bytes of a kana, one of a Latin letter).
bool AppendNameCharacter(std::string& name, std::string_view character);
void DropLastNameCharacter(std::string& name);

// " ランダム男性 " and " ランダム女性 ": a name from the list, no face.
GeneralDraft RandomDraft(RandomSource& random, bool male);

enum class Posting {
    kCommander,  // leads the first army of the game
    kNewArmy,    // 領地に配属: leads a new army in the current territory
    kJoinArmy,   // 部隊に配属: joins the given army as a further platoon
};

// Whether one of the player's 100 general records is free.
bool HasRoomForGeneral(const World& world);
// 領地に配属 is offered while the current territory has an empty army slot; 部隊に配属 while the
// army has room for a third platoon.
bool CanPostToTerritory(const World& world);
bool CanJoinArmy(const World& world, int army);

// Writes the general into the first free record of 1..100 at level L with the starting kit
// (sword 21 and armour 141, and the commander's 183) and half his platoon of soldiers, and
// posts him. A general whose army cannot be raised for want of a free army record waits in
// the standby list instead. Returns his index, 0 when the posting is not possible or no
// record is free (nothing changes then).
int CreateGeneral(World& world, RandomSource& random, const GeneralDraft& draft, Posting posting, int army, int level);

}  // namespace zk
