// Use actions of the river bank, the boat, the meadow, the camp gate and the pool with its
// lock, the spell and the key.
#include "game/world/location_action_parts.h"

namespace bivak {

// Turns an item used at the river bank, the boat, the meadow, the camp gate or the pool into its
// effect, with one chain of tests for each place. LocationUseAction picks the procedure, and the
// returned UseOutcome says whether play goes on, ends or is won. Lasting effects go into
// WorldFlags and the Scene, where later takes, descriptions and uses find them. The pool's three
// spell steps share flags and must run primrose, powder, diamond. An item that matches no test, or
// whose flag condition fails, reaches the default answer.
UseOutcome RiverBankUse(std::string_view item) {
  if (item == kShovel && WorldFlags.DiamondDug == 0) {
    SayLines({Tr("Opřel ses o lopatu. Jelikož to k ničemu nevedlo, rozhodl jsi se přiložit"_k),
              Tr("ruku k dílu. Rozbagroval jsi skoro celý břeh."_k),
              Tr("Nakonec jsi vyhrabal diamant."_k)});
    // Without room the diamond stays buried, to be dug again once a slot is free.
    if (PutIntoScene(kDiamond))
      WorldFlags.DiamondDug = 1;
    else
      WriteLine(Tr("Není tu místo. Zkus něco sebrat a znovu použít lopatu."_k));
    return UseOutcome::kNextCommand;
  }
  if (item == kAxe && WorldFlags.WoodLaid == 0) {
    SayLines({Tr("Roztočil jsi sekeru nad hlavou a jal ses kácet okolní stromy."_k),
              Tr("Hrůzou se skácel i hajný."_k), Tr("Nakácel jsi slušnou hromadu dříví."_k)});
    // Set even when the firewood finds no room, so the stumps are described from now on. The
    // condition above tests WoodLaid instead, which keeps the axe usable until a drop command in
    // the dining hall names the firewood.
    WorldFlags.TreesFelled = 1;
    if (!PutIntoScene(kFirewood))
      WriteLine(Tr("Není tu místo. Zkus něco sebrat a znovu použít sekeru."_k));
    return UseOutcome::kNextCommand;
  }
  if (item == kBeer) return UseUp(kBeer, kDrunkLine);
  return DefaultUseAnswer();
}

UseOutcome BoatUse(std::string_view item) {
  if (item == kAxe)
    return Ending(
        {Tr("Sekerou jsi do člunu udělal díru. A co čert nechtěl. Pod lodí byla náhodou"_k),
         Tr("hloubka 20 metrů. Utopil jsi člun i sebe."_k)});
  if (item == kMatches) return Answer({Tr("Snad nechceš s tou lodí shořet? To ti nedovolím."_k)});
  if (item == kBeer) return UseUp(kBeer, kDrunkLine);
  return DefaultUseAnswer();
}

namespace {

// Meat or beer: the dog eats or drinks and goes off to its kennel.
UseOutcome SendDogAway(std::string_view item, std::initializer_list<std::string_view> lines) {
  SayLines(lines);
  ConsumeUsedItem(item);
  // LocationTakeRefusal guards the meadow's shovel while this is 0, so sending the dog off is what
  // frees the shovel. It also switches the meadow to its empty-pen description.
  WorldFlags.DogGone = 1;
  // The flag does not touch the slots, so the dog's name has to be taken out of the Scene
  // separately.
  RemoveFromScene(kDog);
  return UseOutcome::kNextCommand;
}

}  // namespace

UseOutcome MeadowUse(std::string_view item) {
  if (item == kAxe)
    return Ending(
        {Tr("Načtvrtil jsi psa a prodal ho v blízké hospodě. Ochránci zvířat na to však"_k),
         Tr("přišli a ty si teď lebedíš v chládku."_k)});
  if (item == kMeat)
    return SendDogAway(kMeat,
                       {Tr("Hodil jsi psovi maso. Ten se nažral jako prase a odtáhl do boudy."_k)});
  if (item == kShovel) return Answer({Tr("Překopal jsi celou louku, ale nic jsi nenašel."_k)});
  if (item == kBeer)
    return SendDogAway(
        kBeer, {Tr("Ožral jsi psa. Chudák, kolébá se po ohradě a naráží do všeho možného."_k),
                Tr("Nakonec se mu podařilo dorazit do boudy, kde se svalil jako žok."_k)});
  return DefaultUseAnswer();
}

UseOutcome CampGateUse(std::string_view item) {
  if (item == kAxe)
    return Answer({Tr("Zaútočil jsi na skautíky. Všichni se okamžitě chopili pádel. Raději"_k),
                   Tr("je neprovokuj."_k)});
  if (item == kShovel) return Answer({Tr("Překopal jsi zem, ale kromě žížal jsi nic nenašel."_k)});
  if (item == kBeer) return UseUp(kBeer, kDrunkLineComma);
  return DefaultUseAnswer();
}

namespace {

constexpr std::string_view kNoScrollLine =
    Mark("Nemáš u sebe listinu. Jako začátečník v kouzelnictví ji nutně potřebuješ."_k);

// One step of the spell: the scroll must be carried, and the step must come in its turn.
// A step out of turn fizzles, marks itself, and leaves the item where it is.
UseOutcome PrimroseSpell() {
  WorldFlagTable& flags = WorldFlags;
  if (flags.ScrollCarried == 0) return Answer({Tr(kNoScrollLine)});
  // Works only as the first step. If the powder came first, PowderSpell is already 2 (kFizzled),
  // so the primrose fizzles too, and the spell stays blocked until the flags are 0 again.
  if (flags.PowderSpell == kNotCast && flags.DiamondSpellFizzled == 0) {
    flags.PrimroseSpell = kWorked;
    // UseUp passes the line through Tr itself, so it gets the marked Czech text, not a
    // translation.
    return UseUp(kPrimrose, Mark("\"PETKLO UPONRE TEITU.\" Petrklíč se rozplynul."_k));
  }
  flags.PrimroseSpell = kFizzled;
  return Answer({Tr("\"PETKLO UPONRE TEITU.\" Nic zvláštního se zřejmě nestalo."_k)});
}

UseOutcome PowderSpell() {
  WorldFlagTable& flags = WorldFlags;
  if (flags.ScrollCarried == 0) return Answer({Tr(kNoScrollLine)});
  // A diamond tried too early blocks this step even after a primrose that worked, since no step
  // sets DiamondSpellFizzled back to 0.
  if (flags.PrimroseSpell == kWorked && flags.DiamondSpellFizzled == 0) {
    flags.PowderSpell = kWorked;
    return UseUp(kBakingPowder, Mark("\"PROZKO WENLA ORGRO.\" Prášek do pečiva se rozplynul."_k));
  }
  flags.PowderSpell = kFizzled;
  return Answer({Tr("\"PROZKO WENLA ORGRO.\" Nic zvláštního se zřejmě nestalo."_k)});
}

// The last step opens the lock; the diamond itself stays.
UseOutcome DiamondSpell() {
  WorldFlagTable& flags = WorldFlags;
  if (flags.ScrollCarried == 0) return Answer({Tr(kNoScrollLine)});
  // DiamondSpellFizzled needs no test here: once it is set, the first two steps can no longer both
  // reach kWorked.
  if (flags.PrimroseSpell == kWorked && flags.PowderSpell == kWorked) {
    WriteLine(Tr("\"DIMAN USANO KOBOI.\" Diamant se rozpadl a s ním se rozpadl i zámek."_k));
    // Must be set before kWin is returned, because ShowWin chooses between the short ending and
    // the bonus by this value.
    flags.PoolOpened = kOpenedBySpell;
    return UseOutcome::kWin;
  }
  flags.DiamondSpellFizzled = 1;
  return Answer({Tr("\"DIMAN USANO KOBOI.\" Nic zvláštního se zřejmě nestalo."_k)});
}

}  // namespace

UseOutcome PoolUse(std::string_view item) {
  if (item == kAxe)
    return Answer(
        {Tr("Pokusil ses rozmlátit zámek, ale správce bazénu tě zarazil. Tohle ti nevyšlo."_k)});
  if (item == kShovel)
    return Answer({Tr("Pokusil ses podhrabat, ale narazil jsi jen na skálu a mrtvolu tchýně."_k)});
  if (item == kKey) {
    WriteLine(Tr("S vítězoslavným výrazem ve tváři jsi došel ke vrátkům a odemkl je."_k));
    WorldFlags.PoolOpened = kOpenedByKey;
    return UseOutcome::kWin;
  }
  if (item == kPrimrose) return PrimroseSpell();
  if (item == kBakingPowder) return PowderSpell();
  if (item == kDiamond) return DiamondSpell();
  if (item == kBeer) return UseUp(kBeer, kDrunkLineComma);
  return DefaultUseAnswer();
}

}  // namespace bivak
