#!/usr/bin/env python3
"""Holds `tallyrise --help` and the manual page's source to the same program:
every usage line of the help is a line of the page's synopsis (markup aside),
the options the help names are the options the page describes, and so are the
commands and the exit codes. Usage: help_matches_manual.py PROGRAM PAGE.scd"""
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--?[a-z][a-z-]*)")


def section(page, title):
    """The text of one '# TITLE' section of an scdoc page."""
    match = re.search(r"^# " + title + r"\n(.*?)(?=^# |\Z)", page, re.S | re.M)
    if not match:
        sys.exit(f"the page has no {title} section")
    return match.group(1)


def terms(text):
    """The lines that open a described item: unindented, starting with bold."""
    return [line for line in text.splitlines() if line.startswith("*")]


def plain(text):
    """scdoc text without bold, underline and escapes, on one line."""
    text = re.sub(r"\\(.)", r"\1", text).replace("*", "")
    text = re.sub(r"(?<!\w)_|_(?!\w)", "", text)
    return " ".join(text.split())


def main():
    program, page_path = sys.argv[1], sys.argv[2]
    help_text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    with open(page_path, encoding="utf-8") as page_file:
        page = page_file.read()
    failures = []

    usage, _, rest = help_text.partition("\n\n")
    if not usage.startswith("Usage:"):
        sys.exit("the help does not start with its usage lines")
    usage = " ".join(usage.removeprefix("Usage:").split())
    synopsis = plain(section(page, "SYNOPSIS"))
    for line in ("tallyrise " + part.strip() for part in usage.split("tallyrise ") if part.strip()):
        if line not in synopsis:
            failures.append(f"usage line missing from the synopsis: {line}")

    help_options = set(OPTION.findall(help_text))
    page_options = {option for line in terms(section(page, "OPTIONS")) for option in OPTION.findall(plain(line))}
    for option in sorted(help_options - page_options):
        failures.append(f"option in the help but not described on the page: {option}")
    for option in sorted(page_options - help_options):
        failures.append(f"option described on the page but not in the help: {option}")

    help_commands = set(re.findall(r"^  tallyrise ([a-z]+)", help_text, re.M))
    page_commands = {plain(line).split()[0] for line in terms(section(page, "COMMANDS"))}
    if help_commands != page_commands:
        failures.append(f"commands differ: help {sorted(help_commands)}, page {sorted(page_commands)}")

    exit_paragraph = rest[rest.find("Exit codes:"):]
    help_codes = set(re.findall(r"\b(\d+) ", exit_paragraph))
    page_codes = {plain(line) for line in terms(section(page, "EXIT STATUS"))}
    if help_codes != page_codes:
        failures.append(f"exit codes differ: help {sorted(help_codes)}, page {sorted(page_codes)}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
