#!/usr/bin/env python3
"""ryx-report against the demo and the sqlite3 shell.

  ryx_report_test.py RYX_REPORT SQLITE3 DATABASE EXAMPLES [RYX_DEMO]

For each saved set of examples/criteria: the report that `ryx-report run` writes lists the
policies that `ryx-report sql`'s condition, run by the sqlite3 shell with its parameters bound,
selects; for the set of the demo's scripted session, the count line and the CSV are the demo's
own. A set that cannot be used is a message and exit status 1, and changes no file."""
import csv
import json
import os
import subprocess
import sys
import tempfile

ryx_report, sqlite3, database, examples = sys.argv[1:5]
ryx_demo = sys.argv[5] if len(sys.argv) > 5 else None
failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what}: {detail}")


def run(*args, **kwargs):
    return subprocess.run(list(args), capture_output=True, text=True, timeout=120, **kwargs)


def sqlite_literal(parameter):
    if parameter["type"] == "number":
        return repr(parameter["value"])
    return "\"'" + parameter["value"].replace("'", "''") + "'\""


def selected_by_shell(condition):
    script = "".join(f".parameter set ?{i + 1} {sqlite_literal(p)}\n"
                     for i, p in enumerate(condition["parameters"]))
    where = f" WHERE {condition['sql']}" if condition["sql"] else ""
    script += f"SELECT PolicyNo FROM Policies{where} ORDER BY PolicyNo;\n"
    shell = run(sqlite3, "-readonly", database, input=script)
    check("sqlite3 runs the condition", shell.returncode == 0, shell.stderr)
    return [int(line) for line in shell.stdout.split()]


def csv_policies(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [int(row["PolicyNo"]) for row in csv.DictReader(f)]


with tempfile.TemporaryDirectory() as folder:
    for name, today in [("session.json", "2002-03-01"), ("last-month.json", "2002-01-15"),
                        ("last-month.json", "2001-06-30")]:
        criteria = os.path.join(examples, name)
        out_csv, out_pdf = os.path.join(folder, "out.csv"), os.path.join(folder, "out.pdf")
        report = run(ryx_report, "run", "--criteria", criteria, "--database", database,
                     "--today", today, "--csv", out_csv, "--pdf", out_pdf)
        check(f"run {name} on {today}", report.returncode == 0, report.stderr)
        sql = run(ryx_report, "sql", "--criteria", criteria, "--dialect", "sqlite",
                  "--database", database, "--today", today)
        check(f"sql {name} on {today}", sql.returncode == 0, sql.stderr)
        if report.returncode or sql.returncode:
            continue
        selected = selected_by_shell(json.loads(sql.stdout))
        listed = csv_policies(out_csv)
        check(f"{name} on {today}: the CSV lists what the condition selects", listed == selected,
              f"{len(listed)} listed, {len(selected)} selected")
        check(f"{name} on {today}: some policies", len(selected) > 0)
        count = report.stdout.splitlines()[4]
        check(f"{name} on {today}: the count", count.startswith(f"{len(selected):,} polic"), count)
        check(f"{name} on {today}: a PDF", open(out_pdf, "rb").read(5) == b"%PDF-")

        if name == "session.json" and ryx_demo:
            shot = os.path.join(folder, "demo.png")
            demo = run(ryx_demo, "--script", "--screenshot", shot,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            check("the demo's scripted session", demo.returncode == 0, demo.stderr)
            shown = [line.strip() for line in demo.stdout.splitlines()]
            for line in report.stdout.splitlines()[:5]:
                check("the demo's heading and count", line in shown, line)
            demo_csv = os.path.join(folder, "demo-report.csv")
            check("the demo's CSV", open(demo_csv, "rb").read() == open(out_csv, "rb").read())

    # Faults: a message on stderr, status 1 or 2, nothing written or replaced.
    broken = os.path.join(folder, "broken.json")
    with open(broken, "w") as f:
        f.write('{"format": "ryx-criteria/9", "controls": {}}')
    kept = os.path.join(folder, "kept.csv")
    with open(kept, "w") as f:
        f.write("earlier report\n")
    for args, status, says in [
        (["run", "--criteria", broken, "--database", database, "--csv", kept, "--pdf",
          os.path.join(folder, "none.pdf")], 1, "ryx-criteria/9"),
        (["run", "--criteria", os.path.join(examples, "session.json"), "--database",
          os.path.join(folder, "missing.db"), "--csv", kept, "--pdf",
          os.path.join(folder, "none.pdf")], 1, "missing.db"),
        (["sql", "--criteria", broken, "--dialect", "sqlite"], 1, "ryx-criteria/9"),
        (["sql", "--criteria", broken, "--dialect", "oracle"], 2, "oracle"),
        (["sql", "--criteria", broken], 2, "--dialect is missing"),
        (["sql", "--criteria", os.path.join(examples, "session.json"), "--dialect", "sqlite",
          "--column-map", "Nowhere=x"], 1, "Nowhere"),
        (["print"], 2, "unknown command print"),
    ]:
        result = run(ryx_report, *args)
        check(f"{args[0]} {args[-1]}: status", result.returncode == status, result.returncode)
        check(f"{args[0]} {args[-1]}: message", says in result.stderr, result.stderr)
        check(f"{args[0]} {args[-1]}: no output", result.stdout == "", result.stdout)
    check("no file written", not os.path.exists(os.path.join(folder, "none.pdf")))
    check("an earlier CSV kept", open(kept).read() == "earlier report\n")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
