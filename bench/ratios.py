"""Sets each of the program's number conversions beside the standard
library's on the same input, from the JSON that bench/numbers_bench writes
with --benchmark_out: a benchmark "<task>/ours/<input>" is divided by
"<task>/std/<input>". With repetitions, the medians are compared.

Usage: ratios.py RESULTS.json

Prints a line an input and, for each task, its slowest ratio against the
target. The exit status is 1 only when a pair is missing; a missed target
is printed, since the times depend on the machine's load.
"""
import json
import sys

TARGET = 3.0
BASELINES = {"readDecimal": "std::from_chars", "readWhole": "std::from_chars",
             "writeFixed3": "std::to_chars fixed, 3", "writeExponent4": "std::to_chars scientific, 3",
             "writeGeneral": "std::to_chars general, 15"}


def cpu_times(results):
    """CPU time in ns of each benchmark: its median where there are
    repetitions, else its one run."""
    times, medians = {}, {}
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    for run in results["benchmarks"]:
        name = run.get("run_name", run["name"])
        value = run["cpu_time"] * scale[run.get("time_unit", "ns")]
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                medians[name] = value
        else:
            times.setdefault(name, value)
    times.update(medians)
    return times, bool(medians)


def main():
    with open(sys.argv[1]) as file:
        results = json.load(file)
    times, aggregated = cpu_times(results)
    pairs = {}
    for name in times:
        task, side, tag = name.split("/", 2)
        if side == "ours":
            pairs.setdefault(task, []).append(tag)

    print("Number reading and writing beside the standard library, %s CPU time a call:"
          % ("median" if aggregated else "one run's"))
    print("  %-15s %-14s %10s %10s %7s" % ("", "input", "ours", "std", "ratio"))
    missing, worst = [], {}
    for task, tags in pairs.items():
        for tag in tags:
            ours, standard = times["%s/ours/%s" % (task, tag)], times.get("%s/std/%s" % (task, tag))
            if standard is None:
                missing.append("%s/std/%s" % (task, tag))
                continue
            ratio = ours / standard
            worst[task] = max(worst.get(task, 0.0), ratio)
            print("  %-15s %-14s %7.1f ns %7.1f ns %7.2f" % (task, tag, ours, standard, ratio))
    for task, ratio in worst.items():
        print("%s: at most %.2f times %s, target at most %.0f: %s"
              % (task, ratio, BASELINES.get(task, "the standard library"), TARGET,
                 "met" if ratio <= TARGET else "MISSED"))
    if missing or not worst:
        print("no standard figure for:", ", ".join(missing) or "any conversion")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
