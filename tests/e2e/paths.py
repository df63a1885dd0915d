"""Runs end-to-end paths one after the other, each in a session of its own."""
import time
import traceback


def run_all(paths, open_session, report=None):
    """Runs each path on the session open_session(path) gives, closed after
    it; report(session) adds to a failure's trace. Prints a line a path and
    returns the exit code: 1 when any path failed or none passed."""
    passed = failed = 0
    for run in paths:
        started = time.monotonic()
        session = None
        try:
            session = open_session(run)
            run(session)
            passed += 1
            print("PASS %s (%.1f s)" % (run.__name__, time.monotonic() - started), flush=True)
        except Exception:
            failed += 1
            print("FAIL %s" % run.__name__, flush=True)
            if session and report:
                report(session)
            traceback.print_exc()
        finally:
            if session:
                session.close()
    print("%d passed, %d failed" % (passed, failed), flush=True)
    return 1 if failed or not passed else 0
