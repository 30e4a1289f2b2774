// The command loop: the verb table in its order of tests, and the take, drop and use sequences
// with the points where the location adds its own behaviour.
#include "game/command_loop.h"

#include <array>
#include <optional>
#include <string_view>

#include "game/command_reader.h"
#include "game/items/item_commands.h"
#include "game/items/item_messages.h"
#include "game/world/location_actions.h"
#include "game/world/locations.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

namespace {

constexpr int kRefusalColor = kLightRed;
constexpr int kNormalColor = kLightGrey;

// What a command leaves behind: nothing (the next command is read here) or where to go.
using CommandResult = std::optional<Destination>;
constexpr CommandResult kNextCommand = std::nullopt;

std::string_view Object() {
  return CommandWords.Object;
}

CommandResult Quit(LocationId) {
  return kGoToExit;
}

CommandResult Examine(LocationId) {
  ExamineItem(Object());
  return kNextCommand;
}

CommandResult Look(LocationId here) {
  return LookAround(here);
}

CommandResult ShowInventory(LocationId) {
  ListInventory();
  return kNextCommand;
}

CommandResult Go(LocationId here, Direction direction) {
  const LocationId target = Neighbour(here, direction);
  if (target == kBlocked) {
    SayBlockedWay();
    return kNextCommand;
  }
  return MoveTo(here, target);
}

CommandResult GoWest(LocationId here) {
  return Go(here, Direction::kWest);
}
CommandResult GoNorth(LocationId here) {
  return Go(here, Direction::kNorth);
}
CommandResult GoEast(LocationId here) {
  return Go(here, Direction::kEast);
}
CommandResult GoSouth(LocationId here) {
  return Go(here, Direction::kSouth);
}

// Where a fixed answer to a take or use leaves the game.
CommandResult AfterAnswer(AnswerOutcome answer) {
  return answer == AnswerOutcome::GameOver ? kGoToPlayAgain : kNextCommand;
}

CommandResult Take(LocationId here) {
  CheckTake(Object());
  if (TakeSlot == NoSlot) return kNextCommand;
  if (const AnswerOutcome answer = TakeAnswers(Object()); answer != AnswerOutcome::NoAnswer)
    return AfterAnswer(answer);
  if (LocationTakeRefusal(here, Object())) return kNextCommand;
  CompleteTake(Object());
  return kNextCommand;
}

CommandResult Drop(LocationId here) {
  DropItem(Object());
  LocationAfterDrop(here, Object());
  if (DropEndedGame) return kGoToPlayAgain;
  return kNextCommand;
}

CommandResult Use(LocationId here) {
  CheckUse(Object());
  if (UseSlot == NoSlot) return kNextCommand;
  if (const AnswerOutcome answer = UseAnswers(Object()); answer != AnswerOutcome::NoAnswer)
    return AfterAnswer(answer);
  switch (LocationUseAction(here, Object())) {
    case UseOutcome::kNextCommand:
      return kNextCommand;
    case UseOutcome::kGameOver:
      return kGoToPlayAgain;
    case UseOutcome::kWin:
      return kGoToWin;
  }
  return kNextCommand;
}

// A way that no place has.
CommandResult GoNowhere(LocationId) {
  SayBlockedWay();
  return kNextCommand;
}

CommandResult Refuse(std::string_view shown) {
  SetTextColor(kRefusalColor);
  WriteLine(shown);
  SetTextColor(kNormalColor);
  return kNextCommand;
}

CommandResult Unrecognised(LocationId) {
  return Refuse(Tr("Tento příkaz neznám. Seznam příkazů je napsán na začátku hry."_k));
}

struct VerbRow {
  std::string_view verb;
  std::string_view single_letter;  // the one-letter form, or empty when there is none
  CommandResult (*run)(LocationId here);
  std::string_view no_object = {};  // an item command's answer when no item was named
};

// Tested in this order; the first row whose verb equals the typed one runs.
constexpr std::array<VerbRow, 12> kVerbTable = {{
    {kQuitVerb, "", Quit},
    {kExamineVerb, "", Examine, kNoItemToExamine},
    {kLookVerb, "r", Look},
    {kInventoryVerb, "i", ShowInventory},
    {kWestVerb, "z", GoWest},
    {kNorthVerb, "s", GoNorth},
    {kEastVerb, "v", GoEast},
    {kSouthVerb, "j", GoSouth},
    {kTakeVerb, "", Take, kNoItemToTake},
    {kDropVerb, "", Drop, kNoItemToDrop},
    {kUseVerb, "", Use, kNoItemToUse},
    {kOtherWayVerb, "", GoNowhere},
}};

CommandResult RunCommand(LocationId here) {
  // What a translation's reader answers itself; the Czech reader leaves every command to run.
  switch (CommandWords.Refusal) {
    case ReaderRefusal::kNone:
    case ReaderRefusal::kNoObject:
      break;
    case ReaderRefusal::kLinePartlyUnknown:
      return Refuse(Tr("Části řádku nerozumím, a tak z něj nedělám nic."_k));
    case ReaderRefusal::kEverything:
      return Refuse(Tr("Věci jmenuj jednu po druhé."_k));
  }
  const std::string_view verb = CommandWords.Verb;
  for (const VerbRow& row : kVerbTable) {
    if (verb != row.verb && (row.single_letter.empty() || verb != row.single_letter)) continue;
    if (CommandWords.Refusal == ReaderRefusal::kNoObject && !row.no_object.empty())
      return Refuse(Tr(row.no_object));
    return row.run(here);
  }
  return Unrecognised(here);
}

}  // namespace

Destination CommandLoop(LocationId location) {
  for (;;) {
    ReadCommand();
    if (const CommandResult next = RunCommand(location)) {
      // The rest of a line of several commands goes on in the place the player reaches, but
      // not into an ending or the next game.
      if (next->kind != DestinationKind::kLocation) DropWaitingCommands();
      return *next;
    }
  }
}

}  // namespace bivak
