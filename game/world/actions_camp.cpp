// Use actions of the seven locations inside the camp: the camp square, the ping-pong hut, the
// dining hall, the two huts and the two pitches.
#include "game/world/location_action_parts.h"

namespace bivak {

// Each item is matched by name and returns at once. No branch here reads or sets a world flag
// itself, so the text chosen depends on the item alone.
UseOutcome CampSquareUse(std::string_view item) {
  if (item == kAxe)
    return Ending({Tr("Podsekl jsi stožár. Ten na tebe spadl. Odpočívej v pokoji."_k)});
  if (item == kShovel) return Answer({Tr("Pomocí lopaty jsi vyhrabal krtka z jeho doupěte."_k)});
  if (item == kBeer) return UseUp(kBeer, kDrunkLineComma);
  return DefaultUseAnswer();
}

// Two flags drive the answers. The bat branch sets both PingPongPlayed and RivalGone, and
// RivalGone then switches the axe from a refusal to wrecking the tables, and the beer from a gift
// to the player's own drink.
UseOutcome PingPongHutUse(std::string_view item) {
  WorldFlagTable& flags = WorldFlags;
  if (item == kAxe) {
    if (flags.RivalGone == 0)
      return Answer({Tr("\"Nech tu sekeru ležet, nebo tě praštím pálkou.\""_k)});
    return Answer(
        {Tr("Rozštípal jsi stoly a udělal jsi pořádný \"burdel.\" Co s tem budem robit?"_k)});
  }
  if (item == kBat) {
    // Tested before the match is told, so a second use of the bat gives only the practice line and
    // leaves the flags and the Scene alone.
    if (flags.PingPongPlayed != 0)
      return Answer({Tr("Na zkoušku sis ještě párkrát pinkl o stěnu."_k)});
    // The beaten player runs off and leaves the axe; the bat stays where it was.
    SayLines({Tr("Zahrál sis s Tondou ping-pong a totálně jsi ho rozdrtil. Tonda hanbou"_k),
              Tr("proběhl zdí, zapomněl si tu i svoji sekeru."_k)});
    flags.PingPongPlayed = 1;
    flags.RivalGone = 1;
    // The flag and the Scene entry have to change together: the axe and beer branches look only at
    // RivalGone, while the item commands look for him in the Scene.
    RemoveFromScene(kZdvorak);
    return UseOutcome::kNextCommand;
  }
  if (item == kBeer) {
    if (flags.RivalGone == 0)
      return UseUp(kBeer, Mark("\"Joj, díky za pivko,\" řekl Tonda a hlasitě si říhnul."_k));
    return UseUp(kBeer, kDrunkLine);
  }
  return DefaultUseAnswer();
}

namespace {

// The wood laid in the corner. Carried wood moves into the Scene; wood already lying here stays
// and one more piece joins it.
UseOutcome LayFirewood() {
  WorldFlags.WoodLaid = 1;
  WriteLine(Tr("Do rohu jsi položil dříví. Copak bude dál?"_k));
  if (!PutIntoScene(kFirewood))
    return Answer({Tr("Je tu moc věcí. Zkuste nějaký předmět sebrat a znovu použijte dříví."_k)});
  // Reached only once the Scene has taken the wood, so a full Scene leaves the carried piece with
  // the player. Wood in Inventory slot 3 gives UseSlot 23 and is removed here; wood found in Scene
  // slot 3 gives 3 and skips this.
  if (UseSlot >= kCarriedSlotBase) RemoveFromInventory(kFirewood);
  return UseOutcome::kNextCommand;
}

}  // namespace

UseOutcome DiningHallUse(std::string_view item) {
  WorldFlagTable& flags = WorldFlags;
  if (item == kAxe) {
    if (flags.KitchenFire == 0)
      return Answer({Tr("\"Moc se tu tou sekerou neohánějte. Maso nevydám.\""_k)});
    return Ending(
        {Tr("Udělal jsi z jídelny kůlničku na dříví. Zavřeli tě za zničení socialistického"_k),
         Tr("majetku."_k)});
  }
  if (item == kMatches) {
    // Laying the wood first decides between an ending and progress: with WoodLaid at 0 the matches
    // end the game.
    if (flags.WoodLaid == 0)
      return Ending(
          {Tr("Podpálil jsi celou jídelnu, v níž jsi nakonec uhořel. To poslední, co jsi"_k),
           Tr("uslyšel, byla slova kuchařky: \"Jako bych to neříkala.\""_k)});
    SayLines({Tr("Podpálil jsi dříví. Kuchařka i uklízečka ihned přispěchaly oheň uhasit."_k),
              Tr("Sirky jsi radši zahodil, aby tě nakonec ještě nezavřeli."_k)});
    // Clears every Scene slot holding firewood, including pieces added by repeated laying; carried
    // wood stays.
    RemoveFromScene(kFirewood);
    flags.KitchenFire = 1;
    // Goes by the UseSlot that CheckUse left, so the matches vanish from the Inventory or the
    // Scene, wherever they were found.
    ConsumeUsedItem(kMatches);
    return UseOutcome::kNextCommand;
  }
  if (item == kFirewood) return LayFirewood();
  if (item == kBeer) return UseUp(kBeer, kDrunkLine);
  return DefaultUseAnswer();
}

UseOutcome HutUse(std::string_view item) {
  WorldFlagTable& flags = WorldFlags;
  if (item == kAxe) {
    if (flags.DwellerDrunk == 0)
      return Ending(
          {Tr("Kvido v klídku vykryl tvůj výpad a bodl tě do břicha. Nakonec byl zproštěn"_k),
           Tr("obžaloby."_k)});
    return Answer({Tr("Po tvé akci by chatku nikdo nepoznal."_k)});
  }
  if (item == kBeer) {
    if (flags.DwellerDrunk != 0) return UseUp(kBeer, kDrunkLine);
    // Set after the test above, so the first beer gets Kvido's thanks and later ones the ordinary
    // line. It also makes the axe harmless to the player, who would otherwise meet the ending.
    flags.DwellerDrunk = 1;
    return UseUp(kBeer, Mark("\"Joj, díky za pivko,\" řekl Kvido a hlasitě si říhnul."_k));
  }
  return DefaultUseAnswer();
}

UseOutcome EmptyHutUse(std::string_view item) {
  if (item == kAxe) return Answer({Tr("Snad bys to tu nechtěl posekat. To ti tady nedovolím."_k)});
  if (item == kBeer) return UseUp(kBeer, kDrunkLine);
  return DefaultUseAnswer();
}

// Keeps no record of the digging, so the shovel gives the same answer every time.
UseOutcome PitchUse(std::string_view item) {
  if (item == kAxe)
    return Answer({Tr("Sekeru tu nevyužiješ. Žádné opravdové dřevo tu nevidím."_k)});
  if (item == kShovel) return Answer({Tr("Rozoral jsi celé hřiště, ale nic jsi nenašel."_k)});
  if (item == kBeer) return UseUp(kBeer, kDrunkLine);
  return DefaultUseAnswer();
}

}  // namespace bivak
