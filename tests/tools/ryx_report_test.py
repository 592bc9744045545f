#!/usr/bin/env python3
"""ryx-report against the demo and the sqlite3 shell.

  ryx_report_test.py RYX_REPORT SQLITE3 DATABASE EXAMPLES [RYX_DEMO]

For each saved set of examples/criteria: the report that `ryx-report run` writes lists the
policies that `ryx-report sql`'s condition, run by the sqlite3 shell with its parameters bound,
selects; for the set of the demo's scripted session, the count line and the CSV are the demo's
own. Faults are a message and an exit status of their own (1 data or output, 2 usage, 3 the set,
4 agencies gone from the table), and change no file; so is an output that is not a regular file,
that is a file the run reads or another output. Two runs of a set on a day write the same bytes,
and the manifest follows its schema."""
import csv
import hashlib
import json
import os
import shutil
import socket
import stat
import subprocess
import sys
import tempfile

ryx_report, sqlite3, database, examples, schemas = sys.argv[1:6]
ryx_demo = sys.argv[6] if len(sys.argv) > 6 else None
pdftotext = shutil.which("pdftotext")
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


def shell_rows(statement, parameters):
    """The first column of what the sqlite3 shell's run of a statement with its "?" bound gives."""
    script = "".join(f".parameter set ?{i + 1} {sqlite_literal(p)}\n"
                     for i, p in enumerate(parameters))
    shell = run(sqlite3, "-readonly", "-list", database, input=script + statement + ";\n")
    check("sqlite3 runs the statement", shell.returncode == 0, shell.stderr)
    return [int(line.split("|")[0]) for line in shell.stdout.splitlines()]


def selected_by_shell(condition):
    where = f" WHERE {condition['sql']}" if condition["sql"] else ""
    return shell_rows(f"SELECT PolicyNo FROM Policies{where} ORDER BY PolicyNo",
                      condition["parameters"])


def csv_policies(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [int(row["PolicyNo"]) for row in csv.DictReader(f)]


def check_manifest(manifest, files, base, folder):
    """The run record of last-month.json on 2002-01-15: its schema, its outputs and period."""
    try:
        import jsonschema
        for document, schema in [(manifest, "ryx-report-manifest-1.schema.json"),
                                 (manifest["set"], "ryx-criteria-1.schema.json")]:
            try:
                jsonschema.validate(document, json.load(open(os.path.join(schemas, schema))))
            except jsonschema.ValidationError as e:
                check(f"the manifest follows {schema}", False, e.message)
    except ImportError:
        print("note: python3-jsonschema is not installed; the schemas are not checked")
    written = {(o["kind"], os.path.basename(o["file"])): (o["bytes"], o["sha256"])
               for o in manifest["outputs"]}
    check("the manifest's outputs", written == {
        (kind, f"{base}.{kind}"): (len(files[f"{base}.{kind}"]),
                                   hashlib.sha256(files[f"{base}.{kind}"]).hexdigest())
        for kind in ("csv", "pdf", "json")}, written)
    check("the manifest's period", manifest["periods"] == [
        {"control": "DateRange1", "preset": "lastMonth", "start": "2001-12-01",
         "end": "2001-12-31"}], manifest["periods"])
    rows = json.loads(files[base + ".json"])
    listed = csv_policies(os.path.join(folder, base + ".csv"))
    check("the JSON rows are the CSV's", [r["PolicyNo"] for r in rows["rows"]] == listed and
          rows["policies"] == manifest["policies"] > 0)
    query = manifest["query"]
    check("the manifest's statement selects the CSV's rows",
          shell_rows(query["sql"], query["parameters"]) == listed, query)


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

    # Faults: a message on stderr, a status of their own, nothing written or replaced.
    broken = os.path.join(folder, "broken.json")
    with open(broken, "w") as f:
        f.write('{"format": "ryx-criteria/9", "controls": {}}')
    session = json.load(open(os.path.join(examples, "session.json")))
    sets = {}
    for name, codes, others in [("gone", ["GONE01", "GONE02"], False),
                                ("gone-others", ["GONE01"], True),
                                ("some-gone", ["AH2944", "GONE01"], False)]:
        session["controls"]["AgencySelection1"].update(codes=codes, others=others)
        sets[name] = os.path.join(folder, name + ".json")
        with open(sets[name], "w") as f:
            json.dump(session, f)
    kept = os.path.join(folder, "kept.csv")
    with open(kept, "w") as f:
        f.write("earlier report\n")
    none_pdf, none_json = os.path.join(folder, "none.pdf"), os.path.join(folder, "none.json")
    for args, status, says in [
        (["run", "--criteria", broken, "--database", database, "--csv", kept, "--pdf",
          none_pdf], 3, "ryx-criteria/9"),
        (["run", "--criteria", sets["gone"], "--database", database, "--csv", kept, "--json",
          none_json, "--manifest", none_pdf], 4, "(GONE01, GONE02)"),
        (["run", "--criteria", sets["gone-others"], "--database", database, "--csv", kept],
         4, "GONE01"),
        (["run", "--criteria", sets["some-gone"], "--database", database, "--csv", kept,
          "--strict"], 4, "--strict"),
        (["sql", "--criteria", sets["gone"], "--database", database, "--dialect", "sqlite"], 4,
         "GONE02"),
        (["run", "--criteria", sets["gone"], "--database", database, "--manifest", none_pdf],
         2, "at least one of --csv"),
        (["run", "--criteria", sets["gone"], "--database", database, "--json"], 2,
         "--json needs a value"),
        (["run", "--criteria", os.path.join(examples, "session.json"), "--database",
          os.path.join(folder, "missing.db"), "--csv", kept, "--pdf",
          os.path.join(folder, "none.pdf")], 1, "missing.db"),
        (["sql", "--criteria", broken, "--dialect", "sqlite"], 3, "ryx-criteria/9"),
        (["sql", "--criteria", broken, "--dialect", "oracle"], 2, "oracle"),
        (["sql", "--criteria", broken], 2, "--dialect is missing"),
        (["sql", "--criteria", os.path.join(examples, "session.json"), "--dialect", "sqlite",
          "--column-map", "Nowhere=x"], 1, "Nowhere"),
        (["print"], 2, "unknown command print"),
        # libpq reads the password after "/" as the port, and quotes it in its reason.
        (["run", "--criteria", os.path.join(examples, "session.json"), "--database", database,
          "--policies", f"postgresql://clerk:s3cr3t-pw/@/office?host={folder}", "--csv", kept],
         1, 'for connection option "port"'),
    ]:
        result = run(ryx_report, *args)
        check(f"{args[0]} {args[-1]}: status", result.returncode == status, result.returncode)
        check(f"{args[0]} {args[-1]}: message", says in result.stderr, result.stderr)
        check(f"{args[0]} {args[-1]}: no output", result.stdout == "", result.stdout)
        check(f"{args[0]} {args[-1]}: no password", "s3cr3t" not in result.stderr, result.stderr)
    check("no file written", not os.path.exists(none_pdf) and not os.path.exists(none_json))
    check("an earlier CSV kept", open(kept).read() == "earlier report\n")
    hidden = [name for name in os.listdir(folder) if name.startswith(".")]
    check("no temporary file left", not hidden, hidden)

    # Codes of a pick that some left: the run goes on, naming them on stderr and in the record.
    some = run(ryx_report, "run", "--criteria", sets["some-gone"], "--database", database,
               "--today", "2002-03-01", "--csv", kept, "--manifest", none_json)
    check("some codes gone: status 0", some.returncode == 0, some.stderr)
    check("some codes gone: named", "AgencySelection1: GONE01" in some.stderr, some.stderr)
    check("some codes gone: in the manifest", some.returncode == 0 and
          json.load(open(none_json))["missingCodes"] == ["AgencySelection1: GONE01"])


    # Runs of a set on a day write the same bytes, the PDF's included (dated by the day, its fonts
    # in a fixed order); --out-dir names every output; the manifest follows its schema and the
    # set in it the criteria set's, and gives each output's size and checksum.
    reports, runs = os.path.join(folder, "reports"), []
    os.mkdir(reports)
    last_month = ["--criteria", os.path.join(examples, "last-month.json"), "--database", database,
                  "--today", "2002-01-15"]
    for attempt in range(3):
        result = run(ryx_report, "run", *last_month, "--out-dir", reports)
        check(f"run {attempt} into --out-dir", result.returncode == 0, result.stderr)
        runs.append({name: open(os.path.join(reports, name), "rb").read()
                     for name in sorted(os.listdir(reports))})
        if pdftotext:
            runs[-1]["text"] = run(pdftotext, "-layout", os.path.join(
                reports, "last-month-2002-01-15.pdf"), "-").stdout.encode()
    heading = result.stdout.splitlines()[:4]
    base = "last-month-2002-01-15"
    check("--out-dir names", sorted(runs[0]) == sorted(
        [base + e for e in (".csv", ".json", ".manifest.json", ".pdf")] +
        (["text"] if pdftotext else [])), sorted(runs[0]))
    for name in runs[0]:
        check(f"{name} the same in every run", runs[0][name] == runs[1][name] == runs[2][name])
    if pdftotext:
        last_page = ([""] + [page for page in runs[0]["text"].decode().split("\f")
                             if page.strip()])[-1]
        for line in ["Criteria of this report"] + heading:
            check("the PDF's last page says " + line, line in last_page, last_page)
    if base + ".manifest.json" in runs[0]:
        check_manifest(json.loads(runs[0][base + ".manifest.json"]), runs[0], base, reports)

    # The CSV's heading lines, asked for: the criteria, an empty line, then the CSV as it was.
    headed = os.path.join(folder, "headed.csv")
    result = run(ryx_report, "run", *last_month, "--csv", headed, "--csv-heading")
    lines = open(headed, "rb").read().split(b"\r\n") if result.returncode == 0 else []
    check("--csv-heading", lines[:5] == [b'"' + h.encode() + b'"' for h in heading] + [b""] and
          b"\r\n".join(lines[5:]) == runs[0].get(base + ".csv"), result.stderr)


def folder_state(folder):
    """What each entry of a folder is: its kind and mode, and its bytes or where it links."""
    state = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        info = os.lstat(path)
        what = (stat.S_IFMT(info.st_mode), stat.S_IMODE(info.st_mode), info.st_ino)
        if stat.S_ISREG(info.st_mode):
            what += (hashlib.sha256(open(path, "rb").read()).hexdigest(),)
        elif stat.S_ISLNK(info.st_mode):
            what += (os.readlink(path),)
        state[name] = what
    return state


# Outputs the runner refuses, each in a folder of its own: one line on stderr naming the output
# and why, status 1, and every file of the folder as it was (the device, the FIFO and the links
# included), with no temporary file left. A FIFO is refused without being opened, so the run
# cannot hang on it.
def output_folder(folder):
    """The database, the set, an earlier PDF and a file of each kind an output may name."""
    def at(name):
        return os.path.join(folder, name)
    shutil.copy(database, at("office.db"))
    shutil.copy(database, at("policies.db"))
    shutil.copy(os.path.join(examples, "session.json"), at("set.json"))
    with open(at("keep.pdf"), "wb") as f:
        f.write(b"%PDF- an earlier report\n")
    os.mkdir(at("folder"))
    os.mkfifo(at("fifo"))
    os.symlink("office.db", at("link-to-db"))
    os.symlink("missing.csv", at("dangling"))
    os.symlink("missing.json", at("set-2002-03-01.json"))
    os.link(at("office.db"), at("hard-link-to-db"))
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(at("socket"))
    try:  # a private device node like /dev/null: only where the tests may make one (root)
        os.mknod(at("null"), stat.S_IFCHR | 0o666, os.makedev(1, 3))
    except PermissionError:
        pass
    return listener


def refused(csv_out, pdf_out, says, db="office.db", criteria="set.json", more=()):
    return (["--criteria", criteria, "--database", db, "--csv", csv_out, "--pdf", pdf_out] +
            list(more), says)


for what, (args, says) in [
    ("a character device", refused("null", "new.pdf", ["null", "character device"])),
    ("a FIFO", refused("fifo", "new.pdf", ["fifo", "FIFO"])),
    ("a socket", refused("new.csv", "socket", ["socket", "socket"])),
    ("a folder before a file it would replace", refused("folder", "keep.pdf",
                                                         ["folder", "folder"])),
    ("a link to the database", refused("link-to-db", "new.pdf", ["link-to-db", "link"])),
    ("a link to nothing", refused("dangling", "new.pdf", ["dangling", "link"])),
    ("the database", refused("office.db", "new.pdf", ["office.db", "database"])),
    ("the database as the PDF", refused("new.csv", "office.db", ["office.db", "database"])),
    ("the database named through a link", refused("office.db", "new.pdf",
                                                   ["office.db", "database"], "link-to-db")),
    ("a hard link to the database", refused("hard-link-to-db", "new.pdf",
                                             ["hard-link-to-db", "database"])),
    ("the criteria set", refused("set.json", "new.pdf", ["set.json", "criteria set"])),
    ("the other output", refused("new.csv", "folder/../new.csv", ["new.csv", "--csv"])),
    ("the other output, a file already", refused("keep.pdf", "keep.pdf", ["keep.pdf", "--csv"])),
    ("a FIFO as the JSON", refused("new.csv", "new.pdf", ["--json fifo", "FIFO"],
                                   more=["--json", "fifo"])),
    ("the database as the manifest", refused("new.csv", "new.pdf", ["--manifest", "database"],
                                             more=["--manifest", "office.db"])),
    ("the CSV as the JSON", refused("new.csv", "new.pdf", ["--json new.csv", "--csv"],
                                    more=["--json", "new.csv"])),
    ("a link where --out-dir names a file", refused(
        "new.csv", "new.pdf", ["--out-dir ./set-2002-03-01.json", "link"],
        more=["--today", "2002-03-01", "--out-dir", "."])),
    ("the policy database", refused("new.csv", "new.pdf", ["policies.db", "policy database"],
                                    more=["--policies", "policies.db", "--json", "policies.db"])),
    ("the file of an ODBC database", refused("office.db", "new.pdf", ["office.db", "database"],
                                             db="Driver=SQLite3;Database=office.db;NoCreat=1")),
]:
    with tempfile.TemporaryDirectory() as folder:
        listener = output_folder(folder)
        if what == "a character device" and not os.path.exists(os.path.join(folder, "null")):
            print("note: no device node made here (not root); that case is left out")
            continue
        before = folder_state(folder)
        result = run(ryx_report, "run", *args, cwd=folder)
        listener.close()
        check(f"output {what}: status 1", result.returncode == 1, result.returncode)
        check(f"output {what}: one line on stderr", len(result.stderr.splitlines()) == 1,
              result.stderr)
        for word in says:
            check(f"output {what}: the message says {word!r}", word in result.stderr,
                  result.stderr)
        check(f"output {what}: nothing printed", result.stdout == "", result.stdout)
        after = folder_state(folder)
        check(f"output {what}: every file as it was", after == before,
              sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k)))

# What the runner replaces: a regular file, which keeps its mode; a new file takes the mode a
# new file gets; a folder reached through a link is the folder itself.
with tempfile.TemporaryDirectory() as folder:
    output_folder(folder).close()
    os.chmod(os.path.join(folder, "keep.pdf"), 0o640)
    os.symlink("folder", os.path.join(folder, "link-to-folder"))
    result = run(ryx_report, "run", "--criteria", "set.json", "--database", "office.db",
                 "--csv", "link-to-folder/new.csv", "--pdf", "keep.pdf", cwd=folder)
    check("outputs written: status 0", result.returncode == 0, result.stderr)
    pdf = os.path.join(folder, "keep.pdf")
    check("the PDF replaced", open(pdf, "rb").read(8) == b"%PDF-1.4")
    check("the PDF keeps its mode", stat.S_IMODE(os.lstat(pdf).st_mode) == 0o640,
          oct(os.lstat(pdf).st_mode))
    mask = os.umask(0)
    os.umask(mask)
    modes = {name: stat.S_IMODE(os.lstat(os.path.join(folder, "folder", name)).st_mode)
             for name in os.listdir(os.path.join(folder, "folder"))}
    check("the new CSV alone, with a new file's mode", modes == {"new.csv": 0o666 & ~mask},
          modes)


def presets_cut_at_the_calendar_edges():
    """A preset reaching past 01/01/1000 or 31/12/9999 is cut there; one wholly past is refused."""
    with tempfile.TemporaryDirectory() as folder:
        criteria = os.path.join(folder, "edge.json")
        for preset, start, today, days in [
            ("thisFinancialYear", 8, "9999-08-15", ["9999-08-01", "9999-12-31"]),
            ("thisFinancialYear", 4, "1000-01-01", ["1000-01-01", "1000-03-31"]),
            ("lastMonth", 4, "1000-01-15", None),
        ]:
            with open(criteria, "w") as f:
                json.dump({"format": "ryx-criteria/1", "controls": {"DateRange1": {
                    "type": "RYXDateRange", "preset": preset, "financialYearStart": start}}}, f)
            sql = run(ryx_report, "sql", "--criteria", criteria, "--dialect", "sqlite",
                      "--today", today)
            what = f"sql {preset} from month {start} on {today}"
            if days is None:
                check(f"{what}: refused as a set", sql.returncode == 3, sql.returncode)
                check(f"{what}: message", "a year a date box cannot hold" in sql.stderr,
                      sql.stderr)
                continue
            check(f"{what}: status", sql.returncode == 0, sql.stderr)
            if sql.returncode == 0:
                given = [p["value"] for p in json.loads(sql.stdout)["parameters"]]
                check(f"{what}: the days", given == days, given)


presets_cut_at_the_calendar_edges()

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
