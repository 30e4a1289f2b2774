"""Helpers of bench/run: Google Benchmark JSON, programs under a pty or Xvfb, CPU and memory of
a process from /proc, and the table."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import fcntl
import re
import signal
import struct
import termios

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WINDOW_ENV = {"SDL_AUDIODRIVER": "dummy"}  # no sound card here; the same for DOSBox


def log(text):
    print("bench/run: " + text, file=sys.stderr, flush=True)


def route_commands(name):
    """Every command of tests/routes/NAME.txt in order: one a line; "[leg]" and "#" lines, and
    blank ones, are no commands."""
    with open(os.path.join(SOURCE, "tests", "routes", name + ".txt"), encoding="utf-8") as file:
        lines = (line.rstrip("\r\n") for line in file)
        return [line for line in lines if line and line[0] not in "#["]


def quiet(command, **kwargs):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **kwargs)
    if result.returncode != 0:
        sys.stderr.write(result.stdout.decode(errors="replace")[-4000:])
        raise SystemExit("bench/run: %s failed" % " ".join(command))


# --- formatting (every quantity in seconds, bytes in kB) ---
def _fmt(value, scale, unit, digits=3):
    return "-" if value is None else ("%.*f %s" % (digits, value * scale, unit))


def us(seconds): return _fmt(seconds, 1e6, "us", 1)
def ms(seconds): return _fmt(seconds, 1e3, "ms")
def s(seconds): return _fmt(seconds, 1, "s")
def pct(share): return _fmt(share, 100, "%", 2)
def kb(kilobytes): return "-" if kilobytes is None else "%d kB" % kilobytes


def print_table(rows, rounds):
    header = ("figure", "ours", "baseline", "ratio", "goal", "met")
    lines = []
    for figure, ours, base, ratio, goal, met in rows:
        if ratio is None:
            ratio_text = "-"
        elif ratio < 0.01:
            ratio_text = "%.5f" % ratio
        else:
            ratio_text = "%.3f" % ratio
        met_text = {True: "yes", False: "NO", None: "-"}[met]
        lines.append((figure, str(ours), str(base), ratio_text, goal, met_text))
    widths = [max(len(str(row[i])) for row in lines + [header]) for i in range(6)]
    print("Bivak benchmarks (median of %d rounds; %s)" % (rounds, time.strftime("%Y-%m-%d")))
    print("| " + " | ".join(h.ljust(w) for h, w in zip(header, widths)) + " |")
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for line in lines:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(line, widths)) + " |")
    sys.stdout.flush()


# --- Google Benchmark ---
def _read_runs(path):
    with open(path) as file:
        runs = json.load(file)["benchmarks"]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    for run in runs:
        if "real_time" in run:
            run["real_time"] *= scale[run.get("time_unit", "ns")]
    return runs


def google_benchmark(program, name_filter, rounds, env=None, runner=None):
    """Runs the benchmarks matching the filter `rounds` times; gives the JSON runs (with
    aggregates when rounds > 1). `runner` runs the command line itself (a pty, say)."""
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as out:
        path = out.name
    command = [program, "--benchmark_filter=" + name_filter,
               "--benchmark_repetitions=%d" % rounds, "--benchmark_out_format=json",
               "--benchmark_out=" + path]
    try:
        if runner:
            runner(command)
        else:
            quiet(command, env=dict(os.environ, **(env or {})))
        return _read_runs(path)
    finally:
        os.unlink(path)


def median_counter(runs, name, counter):
    """The median over the repetitions of `name`'s counter (or real_time)."""
    for run in runs:
        if run.get("run_name", run["name"]).startswith(name) and \
                run.get("aggregate_name") == "median":
            return run.get(counter)
    values = [run[counter] for run in runs if run["name"].startswith(name) and counter in run
              and "error_message" not in run]
    values.sort()
    return values[len(values) // 2] if values else None


# --- /proc ---
def peak_rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as file:
            for line in file:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def cpu_seconds(pid, skip_prefix=None):
    """CPU time of all threads of `pid` so far, from their schedstat (nanoseconds); without
    the threads whose name starts with `skip_prefix`."""
    total = 0
    try:
        for task in os.listdir("/proc/%d/task" % pid):
            try:
                if skip_prefix:
                    with open("/proc/%d/task/%s/comm" % (pid, task)) as file:
                        if file.read().startswith(skip_prefix):
                            continue
                with open("/proc/%d/task/%s/schedstat" % (pid, task)) as file:
                    total += int(file.read().split()[0])
            except OSError:
                pass
    except OSError:
        return None
    return total / 1e9


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# --- a program under a pty of 80 x 25 ---
class PtyProcess:
    """Runs a command with a pty as its terminal; drains its output in a thread and notes the
    first moment a given text has appeared in it."""

    def __init__(self, command, cwd=None, env=None, watch_for=None, answers=None, rate=None,
                 size=(80, 25)):
        master, slave = os.openpty()
        self.size = size  # columns, rows
        fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", size[1], size[0], 0, 0))
        self.master = master
        self.output = b""
        self.watch_for = watch_for
        self.answers = dict(answers or {})  # query: reply, each given once, as a terminal would
        self.rate = rate  # bytes per second the terminal takes, as over a slow link; None: all
        self.seen_at = None
        self.peak_at_seen = None
        self.seen = threading.Event()
        self.arrivals = []  # (time, bytes so far) at each read
        full_env = dict(os.environ, TERM="xterm-256color", **(env or {}))
        full_env.pop("DISPLAY", None)
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, cwd=cwd, env=full_env, stdin=slave,
                                        stdout=slave, stderr=slave, start_new_session=True)
        os.close(slave)
        self.thread = threading.Thread(target=self._drain, daemon=True)
        self.thread.start()

    def _drain(self):
        while True:
            try:
                data = os.read(self.master, 1024 if self.rate else 65536)
                if self.rate:
                    time.sleep(len(data) / self.rate)
            except OSError:
                break
            if not data:
                break
            self.output += data
            self.arrivals.append((time.monotonic(), len(self.output)))
            for query in [q for q in self.answers if q in self.output]:
                os.write(self.master, self.answers.pop(query))
            if self.watch_for and self.seen_at is None and self.watch_for in self.output:
                self.seen_at = time.monotonic()
                self.peak_at_seen = peak_rss_kb(self.process.pid)
                self.seen.set()

    def type(self, keys):
        os.write(self.master, keys)

    def arrived_at(self, offset):
        """When the terminal had read the output up to `offset`."""
        for moment, size in self.arrivals:
            if size >= offset:
                return moment
        return None

    def resize(self):
        """Tells the program its terminal changed size (to the same size): it repaints."""
        fcntl.ioctl(self.master, termios.TIOCSWINSZ,
                    struct.pack("HHHH", self.size[1], self.size[0], 0, 0))
        os.killpg(self.process.pid, signal.SIGWINCH)

    def finish(self, timeout=None):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            stop(self.process)
        self.thread.join(2)
        os.close(self.master)
        return self.process.returncode


# --- what a sixel terminal shows ---
def sixel_canvas(output, cell_width, cell_height):
    """The pixels a terminal with cells of `cell_width` x `cell_height` shows after `output`:
    {(x, y): (r, g, b)} of every pixel a sixel picture set, each picture placed at the cell that
    the cursor was last moved to (CSI row ; column H)."""
    canvas = {}
    cursor = (1, 1)
    for match in re.finditer(rb"\x1b\[(\d+);(\d+)H|\x1b\[2J|\x1bPq(.*?)\x1b\\", output, re.S):
        if match.group(0) == b"\x1b[2J":
            canvas = {}
        elif match.group(1) is not None:
            cursor = (int(match.group(1)), int(match.group(2)))
        else:
            x0 = (cursor[1] - 1) * cell_width
            y0 = (cursor[0] - 1) * cell_height
            _draw_sixel(match.group(3), x0, y0, canvas)
    return canvas


def _draw_sixel(body, x0, y0, canvas):
    colours = {}
    colour = 0
    x, band = 0, 0
    height = None  # the raster's height; its width is not needed
    i = 0
    number = re.compile(rb"[0-9;]*")
    while i < len(body):
        c = body[i:i + 1]
        if c == b'"':
            values = number.match(body, i + 1).group(0)
            i += 1 + len(values)
            parts = [int(v) for v in values.split(b";") if v]
            if len(parts) >= 4:
                height = parts[3]
            continue
        if c == b"#":
            values = number.match(body, i + 1).group(0)
            i += 1 + len(values)
            parts = [int(v) for v in values.split(b";") if v != b""]
            if len(parts) >= 5:
                colours[parts[0]] = tuple(parts[2:5])
            colour = parts[0]
            continue
        if c == b"$":
            x = 0
        elif c == b"-":
            x, band = 0, band + 1
        elif c == b"!":
            values = number.match(body, i + 1).group(0)
            count = int(values)
            i += 1 + len(values)
            _put_sixel(body[i] - 63, count, x, band, colours.get(colour), x0, y0, height, canvas)
            x += count
        elif 63 <= body[i] <= 126:
            _put_sixel(body[i] - 63, 1, x, band, colours.get(colour), x0, y0, height, canvas)
            x += 1
        i += 1


def _put_sixel(bits, count, x, band, colour, x0, y0, height, canvas):
    for k in range(6):
        y = band * 6 + k
        if bits >> k & 1 and (height is None or y < height):
            for dx in range(count):
                canvas[(x0 + x + dx, y0 + y)] = colour


# What the sixel terminal of the sixel rows answers, in order: its pixels and device attributes
# (with sixel), then its limits (xterm's largest picture and registers) and the attributes again.
SIXEL_ANSWERS = {
    b"\x1b[14t": b"\x1b[4;400;640t\x1b[?64;1;4;22c",
    b"\x1b[?2;1;0S": b"\x1b[?2;0;640;400S\x1b[?2;0;1000;1000S\x1b[?1;0;1024S\x1b[?64;1;4;22c",
}
# xterm at 130 x 44 cells of 10 x 20: its text area of 1300 x 880, its pictures at most
# 1000 x 1000 (the teaser's are then 1000 x 750).
XTERM_130_X_44 = (130, 44)
XTERM_130_X_44_ANSWERS = {
    b"\x1b[14t": b"\x1b[4;880;1300t\x1b[?64;1;4;22c",
    b"\x1b[?2;1;0S": b"\x1b[?2;0;1000;880S\x1b[?2;0;1000;1000S\x1b[?1;0;1024S\x1b[?64;1;4;22c",
}


# --- the benchmark session: built programs, Xvfb, DOSBox ---
class Bench:
    def __init__(self, build_dir):
        self.build_dir = build_dir
        self.data = os.path.join(build_dir, "data")
        self.xvfb = None
        self.display = None
        self.have_dosbox = subprocess.run(["sh", "-c", "command -v dosbox"],
                                          stdout=subprocess.DEVNULL).returncode == 0
        self.dosbox_home = os.path.join(build_dir, "dosbox-home")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.xvfb:
            stop(self.xvfb)

    def program(self, name):
        return os.path.join(self.build_dir, "bench", name)

    def game(self):
        return os.path.join(self.data, "game")

    def x_env(self):
        if self.xvfb is None:
            for number in range(90, 200):
                if not os.path.exists("/tmp/.X11-unix/X%d" % number) and \
                        not os.path.exists("/tmp/.X%d-lock" % number):
                    break
            self.display = ":%d" % number
            self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1024x768x24",
                                          "-br", "-nolisten", "tcp", "-noreset"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 10
            while not os.path.exists("/tmp/.X11-unix/X%d" % number):
                if time.monotonic() > deadline or self.xvfb.poll() is not None:
                    raise SystemExit("bench/run: Xvfb did not start")
                time.sleep(0.05)
            time.sleep(0.2)
        return dict(os.environ, DISPLAY=self.display, **WINDOW_ENV)

    # Pacing: the real-clock benchmark in the terminal (a pty) or in a window.
    def real_pacing(self, front, rounds):
        program = self.program("bench_real_pacing")
        if front == "terminal":
            def in_pty(command):
                run = PtyProcess(command, env={"BIVAK_DISPLAY": "terminal"})
                run.finish(rounds * 20 + 60)
            return google_benchmark(program, ".", rounds, runner=in_pty)
        env = self.x_env()
        env["BIVAK_DISPLAY"] = "window"
        return google_benchmark(program, ".", rounds, env=env)

    # The installer copying the build's whole floppy at the period's pace, in the terminal: the
    # seconds from the target's ENTER to the closing text, or None.
    def paced_install(self):
        disk = tempfile.mkdtemp(prefix="bivak-bench-")
        try:
            run = PtyProcess(["./INSTALL"], cwd=os.path.join(self.build_dir, "floppy"),
                             env={"BIVAK_DISPLAY": "terminal", "BIVAK_DRIVE_C": disk,
                                  "SDL_AUDIODRIVER": "dummy"},
                             watch_for="Instalace úspěšně ukončena.".encode())
            deadline = time.monotonic() + 10
            while b"B:" not in run.output and time.monotonic() < deadline:
                time.sleep(0.02)
            run.type(b"1")
            while "Zadej cestu".encode() not in run.output and time.monotonic() < deadline:
                time.sleep(0.02)
            time.sleep(0.1)
            run.type(b"C:\\BIVAK\r")
            typed = time.monotonic()
            done = run.seen.wait(120)
            run.finish(10)
            return run.seen_at - typed if done else None
        finally:
            shutil.rmtree(disk, ignore_errors=True)

    # Start to the first screen, and the peak memory then: (seconds, kB) or None.
    def start_game(self, front):
        if front == "terminal":
            run = PtyProcess([self.game()], cwd=self.data, env={"BIVAK_DISPLAY": "terminal"},
                             watch_for=b"ENTER")
            seen = run.seen.wait(20)
            time.sleep(1.0)  # what it holds once settled on that screen
            result = (run.seen_at - run.started, peak_rss_kb(run.process.pid)) if seen else None
            stop(run.process)
            run.finish(5)
            return result
        env = self.x_env()
        env["BIVAK_DISPLAY"] = "window"
        return self._start_in_window([self.game()], self.data, env)

    def start_dosbox(self):
        os.makedirs(self.dosbox_home, exist_ok=True)
        env = self.x_env()
        env["HOME"] = self.dosbox_home
        return self._start_in_window(["dosbox"], self.dosbox_home, env)

    def _start_in_window(self, command, cwd, env):
        watch = subprocess.Popen([self.program("screen_watch"), "30"], env=env,
                                 stdout=subprocess.PIPE, text=True)
        if watch.stdout.readline().strip() != "ready":
            stop(watch)
            return None
        started = time.monotonic()
        process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        line = watch.stdout.readline().strip()
        time.sleep(1.0)  # what it holds once settled on that screen
        peak = peak_rss_kb(process.pid)
        watch.wait()
        stop(process)
        time.sleep(0.3)  # the root turns black again before the next round
        try:
            return float(line) - started, peak
        except ValueError:
            return None

    # The sixel pictures of the game's slide show in a terminal that shows sixel (80 x 25 cells
    # of 8 x 16 pixels): the bytes per second it is sent while the title page and the first
    # pages type their captions, whether the picture it is left with equals a whole new
    # picture of the same screen, and how long that took; `rate`: the bytes per second the
    # terminal takes. (KiB/s, same, seconds) or None.
    def sixel_slide_show(self, pages=2, rate=None):
        commands = route_commands("spell_win")
        keys = b"\r\r" + b"".join(c.encode() + b"\r" for c in commands) + b"\r"
        run = PtyProcess([self.game()], cwd=self.data,
                         env={"BIVAK_DISPLAY": "terminal", "SDL_AUDIODRIVER": "dummy"},
                         watch_for=b"\x1bPq",
                         answers=SIXEL_ANSWERS,
                         rate=rate)

        def until_quiet():
            """Waits until the output has not grown for 1.5 s: the page waits for ENTER."""
            size, since = len(run.output), time.monotonic()
            while time.monotonic() - since < 1.5:
                time.sleep(0.05)
                if len(run.output) != size:
                    size, since = len(run.output), time.monotonic()
            return since

        try:
            time.sleep(1.0)  # the title is up: its ENTER stops the tone
            # The title page and `pages` pages, each left by an ENTER typed ahead.
            run.type(keys + b"\r" * pages)
            if not run.seen.wait(60):
                return None
            start, began = run.output.find(b"\x1bPq"), run.seen_at
            quiet = until_quiet()
            shown = len(run.output)
            sent, busy = shown - start, quiet - began
            run.resize()
            until_quiet()
            output = run.output
        finally:
            stop(run.process)
            run.finish(5)
        repaint = output[shown:]
        return (sent / 1024 / busy,
                sixel_canvas(output[:shown], 8, 16) == sixel_canvas(repaint, 8, 16)
                if b"\x1bPq" in repaint else None, busy)

    def sixel_teaser(self, rate=None, size=(80, 25), answers=None):
        """The teaser in the same sixel terminal (or one of `size` answering `answers`), taking
        `rate` bytes a second (None: all): KiB/s sent from its first picture until it has ended
        (its last picture then waits for a key), and how long that took; KiB/s while its figure
        resolves (from the first output after the subtitle's second of quiet to the end hint);
        when the terminal had its panel whole, and when the next picture after it began. None
        when it did not end."""
        run = PtyProcess([os.path.join(self.data, "teaser")], cwd=self.data,
                         env={"BIVAK_DISPLAY": "terminal", "SDL_AUDIODRIVER": "dummy"},
                         watch_for=b"\x1bPq", answers=answers or SIXEL_ANSWERS, rate=rate,
                         size=size)
        try:
            if not run.seen.wait(60):
                return None
            deadline = time.monotonic() + 60
            while "Konec programu".encode() not in run.output and time.monotonic() < deadline:
                time.sleep(0.02)
            ended = time.monotonic()
            output = run.output
        finally:
            stop(run.process)
            run.finish(5)
        end = output.find("Konec programu".encode())
        if end < 0:
            return None
        first = output.find(b"\x1bPq")
        busy = ended - run.seen_at
        # The figure's four steps are the last four outputs before the end hint that follow half
        # a second of quiet (the pause after each step and the subtitle's before them; the
        # captions' rises have none): from the first of them. The end hint follows the last
        # step's pause as they do, and is none of them: only reads that end before it count.
        after_quiet = [(moment, offset)
                       for (before, offset), (moment, read_to) in zip(run.arrivals,
                                                                      run.arrivals[1:])
                       if moment - before >= 0.5 and read_to <= end]
        figure = after_quiet[-4] if len(after_quiet) >= 4 else None  # (when, its offset)
        figure_rate = None
        if figure is not None:
            figure_rate = (end - figure[1]) / 1024 / (ended - figure[0])
        panel = output.find(b"\x1b\\", first) + 2
        after = output.find(b"\x1bPq", panel)
        return ((end - first) / 1024 / busy, busy, figure_rate,
                run.arrived_at(panel) - run.started,
                run.arrived_at(after) - run.started if after >= 0 else None)

    # The share of one core `game` uses while it waits at the first command prompt.
    def idle_share(self, front, seconds=5.0):
        if front == "terminal":
            run = PtyProcess([self.game()], cwd=self.data, env={"BIVAK_DISPLAY": "terminal"},
                             watch_for=b"ENTER")
            if not run.seen.wait(20):
                stop(run.process)
                run.finish(5)
                return None
            run.type(b"\r")
            time.sleep(0.3)
            run.type(b"\r")
            share = self._cpu_share(run.process.pid, seconds)
            stop(run.process)
            run.finish(5)
            return share
        env = self.x_env()
        env["BIVAK_DISPLAY"] = "window"
        process = subprocess.Popen([self.game()], cwd=self.data, env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--name", "^Bivak$"], env=env,
                                   stdout=subprocess.PIPE, text=True, timeout=20)
            window = found.stdout.split()[0]
            time.sleep(0.5)
            for _ in range(2):
                subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Return"],
                               env=env, timeout=10)
                time.sleep(0.3)
            return self._cpu_share(process.pid, seconds)
        except (subprocess.TimeoutExpired, IndexError):
            return None
        finally:
            stop(process)

    @staticmethod
    def _cpu_share(pid, seconds):
        """(all threads, without Mesa's llvmpipe threads) as shares of one core."""
        time.sleep(1.5)  # the location's text is shown; the prompt waits
        before = cpu_seconds(pid), cpu_seconds(pid, "llvmpipe")
        start = time.monotonic()
        time.sleep(seconds)
        after = cpu_seconds(pid), cpu_seconds(pid, "llvmpipe")
        if None in before or None in after:
            return None
        elapsed = time.monotonic() - start
        return (after[0] - before[0]) / elapsed, (after[1] - before[1]) / elapsed
