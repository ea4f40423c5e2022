#!/usr/bin/env python3
"""How a run of the hospital executable ends when it is stopped by a signal, or cannot save.

Usage: run_ends.py HOSPITAL SAVE_DIR CASE [--window]
  CASE SIGTERM, SIGINT or SIGHUP: a long run gets the signal once the hospital scene is up; it
       quits through the quit path: the summary is printed, the record saved, the log written, and
       the exit code is 128 + the signal's number.
  CASE fifos: FIFOs stand where the store, the log, the analytics file and a navigation mesh cache
       file go; the run neither hangs nor looks saved: it says why, its summary says "in memory
       only" and it exits with 1.
  --window: a window run instead of a headless one (under a display).
"""
import json
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

TIMEOUT = 120


def fail(message, output=""):
    print(output)
    print("FAILED: " + message)
    sys.exit(1)


def read(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def stored_record(store):
    with sqlite3.connect(f"file:{store}?mode=ro", uri=True) as db:
        row = db.execute("SELECT value FROM kv WHERE key = 'PlayerData'").fetchone()
    return json.loads(row[0]) if row else None


def stopped_by(app, save_dir, name, window):
    number = getattr(signal, name)
    log = os.path.join(save_dir, "hospital.log")
    command = [app, "--frames", "100000000", "--save-dir", save_dir]
    if not window:
        command.insert(1, "--headless")
    run = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    # Info lines reach the log within a second; this one comes once the hospital floor is built.
    deadline = time.monotonic() + TIMEOUT
    while "navigation mesh" not in read(log):
        if run.poll() is not None or time.monotonic() > deadline:
            run.kill()
            out, err = run.communicate()
            fail("the run never reached the hospital scene", out + err)
        time.sleep(0.05)
    time.sleep(0.5)
    run.send_signal(number)
    try:
        out, err = run.communicate(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        run.kill()
        fail(f"the run did not end after {name}")
    output = out + err
    if run.returncode != 128 + number:
        fail(f"exit code {run.returncode}, not {128 + number}", output)
    if "run finished" not in out or not re.search(r"scene: +test03\n", out):
        fail("no summary of a run in the hospital scene", output)
    if not re.search(r"save store: +" + re.escape(os.path.join(save_dir, "save.db")) + "\n", out):
        fail("the summary does not name the store file", output)
    record = stored_record(os.path.join(save_dir, "save.db"))
    if record is None:
        fail("no record in the store", output)
    played = re.search(r"play time: +(\d+) s\n", out)
    if played and record.get("GameRunTime") != int(played.group(1)):
        fail(f"the stored record's play time is {record.get('GameRunTime')}, not the run's "
             f"{played.group(1)}: the quit path did not save", output)
    if f"{name} received" not in read(log):
        fail("the log does not say which signal ended the run", output + read(log))


def fifos(app, save_dir):
    os.makedirs(save_dir, exist_ok=True)
    names = ["save.db", "hospital.log", "analytics.jsonl"]
    for name in names:
        os.mkfifo(os.path.join(save_dir, name))
    # A FIFO where a navigation mesh cache file goes: the start does not wait on it either.
    mesh = os.path.join(save_dir, "navmesh", "role.navmesh")
    os.makedirs(os.path.dirname(mesh))
    os.mkfifo(mesh)
    try:
        run = subprocess.run([app, "--headless", "--frames", "600", "--save-dir", save_dir],
                             capture_output=True, text=True, timeout=TIMEOUT / 2)
    except subprocess.TimeoutExpired:
        fail("the run hangs on a FIFO")
    output = run.stdout + run.stderr
    for name in names:
        if not re.search(re.escape(os.path.join(save_dir, name)) + r".*is a FIFO", run.stderr):
            fail(f"no error line says that {name} is a FIFO", output)
    if not re.search(re.escape(mesh) + r".*is a FIFO", run.stderr):
        fail("no line says that the navigation mesh cache file is a FIFO", output)
    if not re.search(r"save store: +in memory only \(.*is a FIFO.*\)\n", run.stdout):
        fail("the summary does not say that the run was kept in memory only, and why", output)
    if run.returncode != 1:
        fail(f"exit code {run.returncode}, not 1, for a run whose progress was not saved", output)


def main():
    app, save_dir, case = sys.argv[1:4]
    window = "--window" in sys.argv[4:]
    shutil.rmtree(save_dir, ignore_errors=True)
    if case == "fifos":
        fifos(app, save_dir)
    else:
        stopped_by(app, save_dir, case, window)
    print("passed")


if __name__ == "__main__":
    main()
