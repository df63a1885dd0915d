"""Runs end-to-end paths one after the other, each in a session of its own."""
import time
import traceback


def run_all(paths, open_session, report=None, tries=1):
    """Runs each path on the session open_session(path) gives, closed after
    it; report(session) adds to a failure's trace, and a failure marked
    ends_the_run stops the run. A path that fails is run again in a new
    session, up to tries runs in all; a pass after a failure is printed as
    such, with the failure. Prints a line a path and returns the exit code:
    1 when any path failed or none passed."""
    passed = failed = 0
    stop = False
    for run in paths:
        for attempt in range(1, tries + 1):
            started = time.monotonic()
            session = None
            try:
                session = open_session(run)
                run(session)
                passed += 1
                again = " on run %d of %d" % (attempt, tries) if attempt > 1 else ""
                print("PASS %s (%.1f s)%s" % (run.__name__, time.monotonic() - started, again), flush=True)
                break
            except Exception as failure:
                # A program that cannot start fails every path alike.
                stop = getattr(failure, "ends_the_run", False)
                last = attempt == tries or stop
                print("FAIL %s%s" % (run.__name__, "" if last else " (run %d of %d)" % (attempt, tries)), flush=True)
                if session and report:
                    report(session)
                traceback.print_exc()
                if last:
                    failed += 1
                    break
            finally:
                if session:
                    session.close()
        if stop:
            break
    print("%d passed, %d failed" % (passed, failed), flush=True)
    return 1 if failed or not passed else 0
