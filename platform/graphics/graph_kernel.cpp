// The graphics kernel's start and end: the driver file, graphics mode on and off, its state.
#include <string>

#include "platform/dos/dos_files.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/graph_driver.h"
#include "platform/graphics/graph_state.h"
#include "platform/machine/frontend.h"
#include "platform/machine/screen_record.h"

namespace bivak {

namespace {

constexpr char kDriverFileName[] = "VGA.DRV";
constexpr int kDriverMaxBytes = 4096;

// `name` inside the DOS directory `directory` (empty: the current directory).
std::string JoinDosPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '\\' && path.back() != '/' && path.back() != ':') {
    path += '\\';
  }
  path += name;
  return path;
}

// Back to the kernel's defaults: white lines and solid white fill, the bitmap font.
void ResetDrawingState(std::string_view path) {
  GraphState& graph = Graph();
  graph = GraphState{};
  graph.driver_path = std::string(path);
  ForgetLoadedFonts();
}

}  // namespace

GraphState& Graph() noexcept {
  // Lives until the process ends; a program without memory for it ends at once.
  static GraphState* state = new GraphState();  // NOLINT(bugprone-unhandled-exception-at-new)
  return *state;
}

void NoteDrawing(int cost) {
  ++Machine().screen_version;
  if (cost > 0) CurrentFrontend().OnDrawing(cost);
}

int BeginDrawingBatch() {
  return Graph().color;
}

void EndDrawingBatch(int color, bool drew, long long cost) {
  Graph().color = color;
  if (!drew) return;
  // In pieces that fit the front-end's count (a batch stays far below this in practice).
  constexpr long long kLargestNote = 1 << 30;
  for (; cost > kLargestNote; cost -= kLargestNote) NoteDrawing(kLargestNote);
  NoteDrawing(static_cast<int>(cost));
}

bool ReadDriverDirectoryFile(const char* name, int max_bytes, std::vector<std::uint8_t>& bytes) {
  DosFile file;
  if (OpenFileForReading(file, JoinDosPath(Graph().driver_path, name)) != kDosOk) return false;
  const std::int64_t size = FileSizeInRecords(file);
  if (size < 0 || size > max_bytes) return false;
  bytes.assign(static_cast<std::size_t>(size), 0);
  DosError error = kDosOk;
  const int read = BlockRead(file, bytes.data(), static_cast<int>(size), error);
  return error == kDosOk && read == size;
}

void InitGraph(int& driver, int& mode, std::string_view path) {
  ResetDrawingState(path);
  GraphState& graph = Graph();
  GraphicsDriver loaded;
  std::vector<std::uint8_t> bytes;
  // The failures in the order they are tested; two of them are an invalid driver.
  // NOLINTNEXTLINE(bugprone-branch-clone)
  if (driver != kDetectDriver && driver != kVgaDriver) {
    graph.result = kGraphInvalidDriver;
  } else if (!CurrentFrontend().CanShowGraphics()) {
    graph.result = kGraphNotDetected;
  } else if (!ReadDriverDirectoryFile(kDriverFileName, kDriverMaxBytes, bytes)) {
    graph.result = kGraphFileNotFound;
  } else if (!ParseGraphicsDriver(bytes, loaded) || FindHighResolutionMode(loaded) == nullptr) {
    graph.result = kGraphInvalidDriver;
  } else {
    graph.result = kGraphOk;
  }
  if (graph.result != kGraphOk) {
    driver = graph.result;  // as the period kernel reports a failure
    return;
  }
  driver = kVgaDriver;
  mode = FindHighResolutionMode(loaded)->number;

  // Setting the mode clears video memory and reloads the colour registers.
  MachineState& machine = Machine();
  machine.graphics_mode = true;
  machine.framebuffer.fill(0);
  ForgetScreenWords();
  machine.palette_registers = loaded.palette_registers;
  for (int i = 0; i < 256; ++i) {
    machine.dac[i] = i < kDriverDacColors ? loaded.dac[i] : DacColor{};
  }
  machine.blinking = true;
  NoteDrawing(0);
}

int GraphResult() {
  return Graph().result;
}

void CloseGraph() {
  MachineState& machine = Machine();
  if (!machine.graphics_mode) return;
  // Setting the text mode again clears the text screen and reloads the colours, as the BIOS
  // does.
  machine.graphics_mode = false;
  ForgetScreenWords();
  machine.text.fill(TextCell{});
  machine.cursor_column = 0;
  machine.cursor_row = 0;
  SetVgaPowerOnColors(machine);
  ResetDrawingState("");
  NoteDrawing(0);
}

}  // namespace bivak
