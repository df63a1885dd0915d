"""What the Orca paths read from Orca's debug log: pieces of real logs of
Orca 43 (Debian 12) and Orca 48 (Debian 13), and the utterances each must
give. Usage: orca_log_test.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_desktop import comparable, utterances  # noqa: E402

VOICE_43 = "{'established': False}"
VOICE_48 = "{'established': False, 'family': {'name': None, 'gender': None, 'lang': None, 'dialect': None, " \
           "'variant': None}}"
KEY_43 = """11:43:24.720651 - DEFAULT: Presenting keyboard event
11:43:24.720674 - SPEECH GENERATOR: None voice requested with language='None', dialect='None'
11:43:24.720694 - SPEECH OUTPUT: 'tab ' {'established': False}
"""
KEY_48 = """11:47:44.481734 - DEFAULT: Presenting keyboard event
11:47:44.481734 - SPEECH GENERATOR: None voice requested with language='None', dialect=''
11:47:44.481755 - SPEECH OUTPUT: 'tab' {'established': False}
"""


def spoken(text, voice=VOICE_48, time="11:48:17.392152"):
    """A SPEECH OUTPUT entry as Orca writes one: the text unescaped, its
    lines after the first indented under the time."""
    return "%s - SPEECH OUTPUT: '%s'%s\n" % (time, text.replace("\n", "\n" + " " * 18), voice)


def said(log):
    return [(str(u), u.key) for u in utterances(log)]


# (what, log, the utterances wanted as (text, key echo))
CASES = [
    ("Orca 43: a button, its role word as 48 says it", spoken("Calculate push button.", VOICE_43),
     [("Calculate button", False)]),
    ("Orca 48: a button", spoken("Calculate button.", " " + VOICE_48), [("Calculate button", False)]),
    ("Orca 43 and 48: no full stop at the end, only there", spoken("1 selected.", " " + VOICE_48)
     + spoken("Ferrovane frame", VOICE_43), [("1 selected", False), ("Ferrovane frame", False)]),
    ("an apostrophe in the text", spoken("fields for the capacitors, that aren't used.", VOICE_43),
     [("fields for the capacitors, that aren't used", False)]),
    ("a quote followed by what looks like a voice", spoken("it's {'x': 1} 'quoted'", " " + VOICE_48),
     [("it's {'x': 1} 'quoted'", False)]),
    ("double quotes and a backslash", spoken('"1,000" is an invalid float. C:\\new', " " + VOICE_48),
     [('"1,000" is an invalid float. C:\\new', False)]),
    ("a text over two lines", spoken("Discharge: V(t)\n= V₀ · eᵀ", VOICE_43), [("Discharge: V(t) = V₀ · eᵀ", False)]),
    ("a voice named", spoken("CAPS", " voice=uppercase" + VOICE_43), [("CAPS", False)]),
    ("Orca 43's flat review, its voices in a list", spoken("Capacitor voltage (V) 10 V", "[" + VOICE_43 + "]"),
     [("Capacitor voltage (V) 10 V", False)]),
    ("key echoes of Orca 43 and 48", KEY_43 + spoken("Area of the plates (A) text.", VOICE_43) + KEY_48,
     [("tab", True), ("Area of the plates (A) text", False), ("tab", True)]),
    ("Orca 48's notification and its text joined",
     spoken("notification", " " + VOICE_48) + spoken("Help", " " + VOICE_48), [("notification Help", False)]),
    ("Orca 48's dialog name and heading joined", spoken("Ferrovane dialog", " " + VOICE_48)
     + spoken("Ferrovane help. read only text.", " " + VOICE_48),
     [("Ferrovane dialog Ferrovane help. read only text", False)]),
    ("Orca 48's dialog name, a key echo, then the heading", spoken("Ferrovane dialog", " " + VOICE_48) + KEY_48
     + spoken("Capacitors in parallel and capacitors in series.", " " + VOICE_48),
     [("Ferrovane dialog Capacitors in parallel and capacitors in series", False), ("tab", True)]),
    ("a notification with nothing after it yet", spoken("notification", " " + VOICE_48) + KEY_48,
     [("notification", False), ("tab", True)]),
    ("joined once only", spoken("notification", " " + VOICE_48) + spoken("Help", " " + VOICE_48)
     + spoken("Help", " " + VOICE_48), [("notification Help", False), ("Help", False)]),
    ("an entry not yet written whole is left for later", spoken("Calculate button.", " " + VOICE_48)
     + "11:48:17.5 - SPEECH OUTPUT: 'Capacitance (C) 8.850 nF", [("Calculate button", False)]),
    ("a line of an entry not yet written whole", spoken("Calculate button.", " " + VOICE_48)
     + "11:48:17.392152 - SPEECH OUTPUT: 'first line\n" + " " * 18 + "second", [("Calculate button", False)]),
]

# (what, an expectation as a path writes it, as it is compared)
WANTED = [
    ("a role word of Orca 43", "Calculate push button", "Calculate button"),
    ("a full stop at the end", "Capacitance (given shape).", "Capacitance (given shape)"),
    ("spaces", " Natural materials", "Natural materials"),
    ("a full stop inside", "Ferrovane dialog Ferrovane help.", "Ferrovane dialog Ferrovane help"),
]


def main():
    failed = 0
    for what, log, wanted in CASES:
        if said(log) != wanted:
            failed += 1
            print("FAIL %s: %r, wanted %r" % (what, said(log), wanted))
    for what, text, wanted in WANTED:
        if comparable(text) != wanted:
            failed += 1
            print("FAIL %s: %r compared as %r, wanted %r" % (what, text, comparable(text), wanted))
    print("%d of %d cases failed" % (failed, len(CASES) + len(WANTED)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
