#pragma once
// The names the records hold, as the screens show them. A name the player typed (or drew from
// the random lists) shows as it stands, whatever it says; a name the game gave is shown by what
// it is, in the current language: an enemy general is named after his race, an army after the
// general who first led it.
#include "ui/ui_text.h"

namespace zk {

class World;

Phrase GeneralName(const TextCatalogue& texts, const World& world, int g);
Phrase ArmyName(const TextCatalogue& texts, const World& world, int a);

}  // namespace zk
