"""A private headless desktop with Orca, for hearing what the real program says.

On top of desktop.Desktop (X server, session bus, accessibility bus and
registry): a private home and configuration, a window manager, a null sound
device and speech-dispatcher with its dummy output, then, for each path,
a fresh Orca whose debug log is what was spoken, and the real program. Keys
reach the program as real key presses (xdotool). Every process is ended by
its PID; other Orcas on the machine are left alone.
"""
import ast
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from desktop import Desktop

WAIT = 15.0
ORCA = "/usr/bin/orca"
SPEECH_CONFIG = "/etc/speech-dispatcher"

# Orca's launcher, changed so that it neither refuses to start beside other
# Orcas nor kills them (both by process name, for the whole user), goes by
# a name of its own, and writes its debug log line by line as it speaks.
LAUNCHER_CHANGES = [
    ("setProcessName('orca')", "setProcessName('orca-e2e')"),
    ("debug.debugFile = open(args.debug_file, 'w')", "debug.debugFile = open(args.debug_file, 'w', buffering=1)"),
    ("    if args.replace:\n        cleanup(signal.SIGKILL)\n", ""),
    ("    if otherOrcas():\n        print(messages.CLI_OTHER_ORCAS_ERROR)\n        return 1\n", ""),
]

# An entry of Orca's debug log begins with the time it was written; the
# lines an entry goes on over begin with as many spaces as that takes.
TIME = re.compile(r"\d\d:\d\d:\d\d\.\d{6} - ")
GOES_ON = " " * 18
# An utterance is written as SPEECH OUTPUT: 'text', unescaped, so the text
# may hold quotes; what follows the closing quote is the voice, as a Python
# dict or a list of them, sometimes after a voice's name.
SPOKEN = "SPEECH OUTPUT: '"
VOICE = re.compile(r"(?: voice=\w+)? ?([\[{].*)?\s*", re.S)
# A key's echo is spoken right after Orca says it presents a keyboard event;
# the line between names the voice.
KEY_EVENT = "DEFAULT: Presenting keyboard event"
VOICE_CHOSEN = "SPEECH GENERATOR:"
# Orca says it is on before it is ready for the program: Orca 48 starts
# listening for events only after that, and Orca 43 then still takes the
# active window as its first focus. A program started in that gap was now
# and then not heard opening at all. Orca writes one of these lines to its
# log as it starts handling events.
LISTENING = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")
# Orca 48 says these apart from the text that follows them, where Orca 43
# says them in one utterance with it.
INTRODUCES = re.compile(r"notification|.* dialog")


class Utterance(str):
    """Something Orca said, in the form comparable() gives; key is whether it
    was the echo of a key pressed."""

    def __new__(cls, text, key=False):
        utterance = super().__new__(cls, text)
        utterance.key = key
        return utterance


def comparable(text):
    """An utterance in one form for Orca 43 and 48: spaces collapsed, no full
    stop at the end (48 ends every utterance with one, 43 most of them), and
    the role word of a button as 48 says it (43 says "push button")."""
    text = re.sub(r"\bpush button\b", "button", " ".join(text.split()))
    return text[:-1].rstrip() if text.endswith(".") else text


def _spoken_text(entry):
    """The text of a SPEECH OUTPUT entry, or None where it does not end as
    one does (as while it is not yet written whole). The text ends at the
    first quote after which only the voice follows."""
    body = entry[len(SPOKEN):]
    quote = body.find("'")
    while quote >= 0:
        after = VOICE.fullmatch(body, quote + 1)
        if after:
            try:
                if after.group(1) is None or isinstance(ast.literal_eval(after.group(1)), (dict, list)):
                    return body[:quote]
            except (ValueError, SyntaxError):
                pass
        quote = body.find("'", quote + 1)
    return None


def utterances(log):
    """Every utterance in a piece of Orca's debug log, in order. An
    utterance Orca 48 splits in two is joined again."""
    entries = []
    # The last line is not whole until its end of line is written.
    for line in log.split("\n")[:-1]:
        if entries and line.startswith(GOES_ON):
            entries[-1] += "\n" + line[len(GOES_ON):]
        else:
            entries.append(TIME.sub("", line, count=1) if TIME.match(line) else line)
    said = []
    before = None
    for number, entry in enumerate(entries, 1):
        if entry.startswith(SPOKEN):
            text = _spoken_text(entry)
            if text is None:
                # The last entry may still be written; any other is
                # whole, and its text ends at its last quote.
                if number == len(entries):
                    break
                text = entry[len(SPOKEN):entry.rindex("'")]
            said.append(Utterance(comparable(text), before == KEY_EVENT))
            before = None
        elif not entry.startswith(VOICE_CHOSEN):
            before = entry
    # A key's echo may come between the two parts.
    joined = []
    opening = None
    for utterance in said:
        if utterance.key:
            joined.append(utterance)
        elif opening is not None:
            joined[opening] = Utterance(joined[opening] + " " + utterance)
            opening = None
        else:
            joined.append(utterance)
            if INTRODUCES.fullmatch(utterance):
                opening = len(joined) - 1
    return joined


class OrcaFailed(RuntimeError):
    pass


def qt_version(binary):
    """The (major, minor) version of the Qt the program runs with, from the
    file name of the Qt Core library it loads."""
    loaded = subprocess.run(["ldd", binary], capture_output=True, text=True, timeout=10, check=True).stdout
    library = re.search(r"libQt6Core\.so\.6 => (\S+)", loaded)
    version = library and re.search(r"\.so\.(\d+)\.(\d+)", os.path.realpath(library.group(1)))
    if not version:
        raise OrcaFailed("no version of Qt found in what %s loads: %r" % (binary, loaded))
    return int(version.group(1)), int(version.group(2))


def _alive(process):
    return process.poll() is None


def _end(process, timeout=5):
    if _alive(process):
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=timeout)


class Speech:
    """What Orca said, read from its debug log."""

    def __init__(self, log):
        self.log = log
        self.read = b""

    def _since(self, since):
        """The log from the mark on; only what was added is read."""
        try:
            with open(self.log, "rb") as file:
                file.seek(len(self.read))
                self.read += file.read()
        except FileNotFoundError:
            pass
        return self.read[since:].decode("utf-8", errors="replace")

    def mark(self):
        """A place in what was said; said() and wait_for() look after it."""
        self._since(len(self.read))
        return len(self.read)

    def said(self, since=0):
        """Every utterance since the mark, in order."""
        return utterances(self._since(since))

    def log_since(self, since=0):
        return self._since(since)

    def wait_for(self, wanted, since=0, timeout=WAIT):
        """Waits until an utterance since the mark is the text wanted, or
        contains it, or (wanted being a function) satisfies it; returns that
        utterance. Fails with everything said since the mark."""
        if callable(wanted):
            check, what = wanted, getattr(wanted, "__doc__", None) or "a wanted utterance"
        else:
            wanted = comparable(wanted)
            check, what = (lambda said: wanted in said), repr(wanted)
        deadline = time.monotonic() + timeout
        while True:
            for said in self.said(since):
                if check(said):
                    return said
            if time.monotonic() > deadline:
                raise AssertionError("Orca did not say %s within %.0f s; it said %r" % (what, timeout,
                                                                                      self.said(since)))
            time.sleep(0.05)

    def wait_for_silence(self, since=0, quiet=0.6, timeout=WAIT):
        """Waits until Orca has said nothing new for quiet seconds; returns
        everything said since the mark."""
        deadline = time.monotonic() + timeout
        last, changed = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != last:
                last, changed = now, time.monotonic()
            elif time.monotonic() - changed >= quiet:
                break
        return self.said(since)


class OrcaDesktop(Desktop):
    """The desktop, with what Orca needs around it; Orca and the program are
    started for each path by start_orca and start_program."""

    def __init__(self):
        super().__init__()
        self.orca = None
        self.program = None
        self.runs = 0

    def _start(self):
        super()._start()
        self.home = os.path.join(self.runtime, "home")
        for folder in ("home", "home/.config", "home/.cache", "home/.local/share", "speech", "speech-log", "orca"):
            os.makedirs(os.path.join(self.runtime, folder))
        self.env.update({"HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                         "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
                         "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
                         "GSETTINGS_BACKEND": "memory"})
        with open(os.path.join(self.home, ".asoundrc"), "w") as file:
            file.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        self._spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._start_speech()
        self.launcher = os.path.join(self.runtime, "orca", "orca-e2e")
        if not os.path.exists(ORCA):
            raise OrcaFailed("Orca is not installed: there is no " + ORCA)
        with open(ORCA, encoding="utf-8") as file:
            launcher = file.read()
        for old, new in LAUNCHER_CHANGES:
            if old not in launcher:
                raise OrcaFailed("Orca's launcher %s has changed: %r is not in it" % (ORCA, old))
            launcher = launcher.replace(old, new)
        with open(self.launcher, "w", encoding="utf-8") as file:
            file.write(launcher)

    def _start_speech(self):
        config = os.path.join(self.runtime, "speech")
        shutil.copytree(SPEECH_CONFIG, config, dirs_exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "a", encoding="utf-8") as file:
            file.write('\nAddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "alsa"\n')
        pid_file = os.path.join(self.runtime, "speech", "speechd.pid")
        self._spawn(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-L", os.path.join(self.runtime, "speech-log"),
                     "-P", pid_file], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.runtime, "speech-dispatcher", "speechd.sock")
        deadline = time.monotonic() + WAIT
        while not os.path.exists(socket):
            if time.monotonic() > deadline or not _alive(self.processes[-1]):
                raise OrcaFailed("speech-dispatcher did not open its socket " + socket)
            time.sleep(0.05)

    def environment(self):
        """What Orca, the program and xdotool run with."""
        return self._base_env()

    def start_orca(self):
        """A fresh Orca; waits until it has spoken and returns its Speech.
        Fails, saying why, when Orca cannot start."""
        self.stop_orca()
        self.runs += 1
        log = os.path.join(self.runtime, "orca", "debug-%d.out" % self.runs)
        self.orca_output = os.path.join(self.runtime, "orca", "output-%d.txt" % self.runs)
        with open(self.orca_output, "w") as output:
            self.orca = subprocess.Popen(["/usr/bin/python3", self.launcher, "--debug-file=" + log],
                                         env=self.environment(), stdin=subprocess.DEVNULL, stdout=output,
                                         stderr=subprocess.STDOUT)
        speech = Speech(log)
        deadline = time.monotonic() + 30
        while not (speech.said() and any(line in speech.log_since() for line in LISTENING)):
            if not _alive(self.orca) or time.monotonic() > deadline:
                raise OrcaFailed("Orca did not start: %s" % self._orca_trouble(speech))
            time.sleep(0.05)
        return speech

    def _orca_trouble(self, speech):
        with open(self.orca_output, encoding="utf-8", errors="replace") as file:
            output = file.read()
        state = "running" if _alive(self.orca) else "ended with %s" % self.orca.returncode
        return "%s, said nothing; its output: %r; its log ends: %r" % (state, output[-2000:],
                                                                     speech.log_since()[-2000:])

    def stop_orca(self):
        if self.orca:
            _end(self.orca)
            self.orca = None

    def start_program(self, binary, cwd, extra_env=None):
        self.program = super().start_program(binary, cwd, extra_env)
        return self.program

    def stop_program(self):
        if self.program:
            _end(self.program)
            self.program = None

    def __exit__(self, *exc):
        try:
            self.stop_program()
            self.stop_orca()
        finally:
            super().__exit__(*exc)
        return False

    def key(self, *names):
        """Real key presses, one after the other, to the window that has the
        input focus. A combination is pressed as a person presses it: the
        modifiers first, held a tenth of a second, and released last.
        xdotool's own "key ctrl+End" lets go of Ctrl first and at once, and
        Orca reads the keys held when it handles what the key did."""
        for name in names:
            parts = name.split("+")
            pressed = [word for part in parts for word in ("keydown", part)]
            released = [word for part in reversed(parts) for word in ("keyup", part)]
            held = ["sleep", "0.1"] if len(parts) > 1 else []
            subprocess.run(["xdotool"] + pressed + held + released,
                           env=self.environment(), timeout=10, check=True, capture_output=True)

    def type(self, text):
        """Types text key by key."""
        subprocess.run(["xdotool", "type", "--delay", "30", text], env=self.environment(), timeout=30, check=True,
                       capture_output=True)


class Heard:
    """One path: a fresh Orca, then the program started in its own copy of
    the data folder; ready once Orca has spoken the program's first window.
    Keys go to the window that has the input focus, and what Orca says is
    read from its log since a mark."""

    def __init__(self, desktop, binary, data, environment=None, ready="Ferrovane frame"):
        self.desktop = desktop
        self.qt = qt_version(binary)
        self.folder = tempfile.mkdtemp(prefix="ferrovane-data-", dir=desktop.runtime)
        for name in os.listdir(data):
            shutil.copy(os.path.join(data, name), self.folder)
        try:
            self.speech = desktop.start_orca()
            start = self.speech.mark()
            self.program = desktop.start_program(binary, self.folder, environment)
            self.wait_for(ready, start)
        except BaseException:
            self.close()
            raise

    def close(self):
        self.desktop.stop_program()
        self.desktop.stop_orca()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def mark(self):
        return self.speech.mark()

    def said(self, since=0):
        return self.speech.said(since)

    def wait_for(self, wanted, since=0, timeout=WAIT):
        return self.speech.wait_for(wanted, since, timeout)

    def announced(self, text):
        """What Orca says of a text the program says away from the focus. Up
        to Qt 6.7 the program shows it as an object of role notification, and
        Orca says the role word with it; from Qt 6.8 it is announced, and Orca
        says the text alone."""
        return comparable(("notification " if self.qt < (6, 8) else "") + text)

    def announcement(self, text):
        """A check for wait_for and press: the utterance is the text said away
        from the focus, as announced() says, and nothing else."""
        wanted = self.announced(text)

        def check(said):
            return said == wanted

        check.__doc__ = repr(wanted)
        return check

    def settle(self, since=0, quiet=1.0):
        """Waits until Orca has been busy with nothing for quiet seconds (its
        log stays as it is); returns everything said since the mark. Orca's
        own commands can miss their keys while it still works through what
        came before."""
        return self.speech.wait_for_silence(since, quiet)

    def press(self, *keys, hear=None, timeout=WAIT):
        """Presses the keys one after the other; with hear, waits until Orca
        has said it since the first key. Returns the mark before the keys."""
        since = self.mark()
        self.desktop.key(*keys)
        if hear is not None:
            self.wait_for(hear, since, timeout)
        return since

    def type(self, text, hear=None, timeout=WAIT):
        """Types text key by key, as press does."""
        since = self.mark()
        self.desktop.type(text)
        if hear is not None:
            self.wait_for(hear, since, timeout)
        return since


def expect(actual, wanted, what):
    if actual != wanted:
        raise AssertionError("%s: %r, wanted %r" % (what, actual, wanted))


def orca_version():
    """Orca's version, as a tuple of numbers."""
    said = subprocess.run([ORCA, "--version"], capture_output=True, text=True, timeout=30).stdout
    found = re.search(r"(\d+)(?:\.(\d+))?", said)
    return tuple(int(part) for part in found.groups() if part) if found else (0,)


# Orca 48 handles a window's activation and its focus in an order of its own
# that races the program: now and then, as a window closes or opens, it takes
# the new focus without saying it, or says a focus after what followed it. A
# path that fails there is run once more, in a fresh session, and both runs
# are printed; a fault that comes every time still fails.
def run_paths(chosen_from, argv):
    """Runs the paths of chosen_from that argv names after the program and
    the data folder (all of them where it names none), each with a fresh
    Orca and a fresh program, and returns the exit code."""
    import paths
    binary, data = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    chosen = [run for run in chosen_from if len(argv) <= 3 or run.__name__ in argv[3:]]
    try:
        with OrcaDesktop() as desktop:
            return paths.run_all(chosen, lambda run: Heard(desktop, binary, data),
                                 lambda session: print("Orca said: %r" % session.said(), flush=True),
                                 tries=2 if orca_version() >= (48,) else 1)
    except OrcaFailed as failure:
        print("FAIL: Orca could not be set up: %s" % failure, flush=True)
        return 1
