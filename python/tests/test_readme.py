"""The README's examples, run as a reader would run them: the Python blocks against the module
built here, with every number their comments quote checked against what they print, and the
command-line synopsis held to the program's own help. An example that drifts from the program
fails here."""

import os
import pathlib
import re
import subprocess
import sys

import pytest

SOURCE = pathlib.Path(os.environ.get("QUORV_SOURCE_DIR", pathlib.Path(__file__).parents[2]))
README = SOURCE / "README.md"
CLI = os.environ.get("QUORV_CLI")


def readme_blocks(language):
    """The fenced blocks of the README in this language ("" for none), in order, as text."""
    blocks, current, fence = [], None, None
    for line in README.read_text(encoding="utf-8").splitlines(keepends=True):
        if current is None and line.startswith("```"):
            fence, current = line[3:].strip(), []
        elif current is not None and line.rstrip() == "```":
            if fence == language:
                blocks.append("".join(current))
            current = None
        elif current is not None:
            current.append(line)
    return blocks


def block_with(language, marker):
    found = [b for b in readme_blocks(language) if marker in b]
    assert len(found) == 1, f"{len(found)} README {language} blocks hold {marker!r}"
    return found[0]


def run_python(code, cwd):
    """Runs `code` as a script of its own with this interpreter and the module under test."""
    env = dict(os.environ)
    env["PYTHONPATH"] = os.pathsep.join(p for p in sys.path if p)
    done = subprocess.run([sys.executable, "-c", code], cwd=cwd, env=env, capture_output=True,
                          text=True, timeout=600)
    assert done.returncode == 0, done.stderr
    return done.stdout


def quoted_outputs(code):
    """The `print(...)  # TEXT` lines of a block: TEXT is what the line prints."""
    return [m.group(1).strip() for m in re.finditer(r"^print\(.*\)\s+#\s*(.*)$", code, re.M)]


def test_run_example_prints_the_values_its_comment_quotes():
    code = block_with("python", 'quorv.run("examples/drilled_shaft_usc.inp")')
    quoted = quoted_outputs(code)
    assert quoted, "the example quotes no printed value"
    printed = run_python(code, SOURCE).splitlines()
    assert printed == quoted


def test_dict_example_runs_on_the_converted_problem(tmp_path):
    if CLI is None:
        pytest.skip("run outside CTest (QUORV_CLI names the program)")
    code = block_with("python", 'json.load(open("drilled_shaft_usc.json"))')
    # The block's comment says how its JSON problem is made: that command, from the source folder.
    command = re.search(r"# (quorv convert .*)$", code, re.M).group(1).split()
    subprocess.run([CLI] + command[1:-1] + [str(tmp_path / command[-1])], cwd=SOURCE, check=True)
    rows = [line.split() for line in run_python(code, tmp_path).splitlines()]
    assert [r[0] for r in rows] == ["40", "50", "60", "70"]
    # The example's own shaft is 60 ft long: that row is the run example's quoted deflection.
    quoted = quoted_outputs(block_with("python", 'quorv.run("examples/drilled_shaft_usc.inp")'))
    assert rows[2][1] == quoted[0].split()[0]
    # All four piles are longer than the shaft's critical length: the head deflection hardly
    # depends on the length any more.
    deflections = [float(r[1]) for r in rows]
    assert max(deflections) < 1.01 * min(deflections)


def help_text(command):
    """`quorv --help` and, for a command, `quorv COMMAND --help` (either stream)."""
    texts = []
    for args in (["--help"], [command, "--help"] if command else None):
        if args:
            done = subprocess.run([CLI] + args, capture_output=True, text=True)
            texts.append(done.stdout + done.stderr)
    return "\n".join(texts)


def test_command_line_synopsis_matches_the_programs_help():
    if CLI is None:
        pytest.skip("run outside CTest (QUORV_CLI names the program)")
    synopsis = [line for line in block_with("", "quorv run INPUT").splitlines()
                if line.startswith("quorv ")]
    commands = {line.split()[1] for line in synopsis}
    # Every command of the program's help is in the synopsis ...
    listed = re.findall(r"^  quorv (\S+)", help_text(None), re.M)
    assert set(listed) <= commands, f"not in the README: {set(listed) - commands}"
    # ... and every option the synopsis gives is one the program documents.
    for line in synopsis:
        command = line.split()[1]
        known = help_text(command if not command.startswith("-") else None)
        for option in re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", line):
            assert re.search(r"(?<![\w-])" + re.escape(option) + r"(?![\w-])", known), \
                f"{option} of `{line}` is not in the help of quorv {command}"
