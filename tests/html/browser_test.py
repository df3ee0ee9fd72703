#!/usr/bin/env python3
"""The HTML report in a real browser.

Runs `quorv run EXAMPLE --html` for a few examples (and `quorv plot` for one plot file), opens
each page from a file:// URL in headless Chromium through ChromeDriver, waits for the charts and
checks from the DOM that every chart the run's numbers call for was drawn with its series, that
the chart canvases are not blank, and that the browser console holds no error. Saves a screenshot
of each page into the output folder. Also checks what `quorv plot` does with a damaged plot file.

Usage: browser_test.py --quorv PATH --source DIR --out DIR [--chromium PATH] [--chromedriver PATH]
Run with Debian's Python (/usr/bin/python3), where python3-selenium lives.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import WebDriverWait

# Examples whose pages are checked: between them every chart kind of the page.
EXAMPLES = ["drilled_shaft_usc", "analysis_controls_usc", "lrfd_pier_usc",
            "mooring_dolphin_stiffness_si", "prestressed_sections_ei_si"]

RESPONSES = ["deflection", "slope", "bending-moment", "shear-force", "soil-reaction",
             "soil-modulus-es", "bending-stiffness-ei"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def expected_charts(data):
    """Chart id -> series labels the page must draw, from the embedded numbers."""
    lrfd = bool(data["cases"]) and data["cases"][0]["lrfd"]
    name = (lambda n: ("LRFD case " if lrfd else "Load case ") + str(n))
    charts = {}
    cases = data["cases"]
    if len(cases) > 1:
        for r in RESPONSES:
            charts["all-" + r] = [name(c["case"]) for c in cases]
    for c in cases:
        for r in RESPONSES:
            charts[f"case-{c['case']}-{r}"] = [name(c["case"])]
        if "study" in c:
            charts[f"length-{c['case']}"] = [name(c["case"])]
    curves = [c for c in data["pyCurves"] if c["number"] > 0 and c["y"]]
    for c in curves:
        charts[f"py-{c['number']}"] = 1
    if len(curves) > 1:
        charts["py-all"] = len(curves)
    for k in sorted({t["section"] for t in data["bending"] if t["curvature"]}):
        n = len([t for t in data["bending"] if t["section"] == k and t["curvature"]])
        charts[f"mc-{k}"] = n
        charts[f"eic-{k}"] = n
    special = data["special"]
    if "pushover" in special:
        charts["pushover-shear"] = len({r[1] for r in special["pushover"]["steps"]})
    if "stiffness" in special:
        charts["stiffness-shear"] = 1
    if "buckling" in special and special["buckling"]["points"]:
        charts["buckling"] = 1
    return charts


def open_browser(args, profile):
    options = webdriver.ChromeOptions()
    if args.chromium:
        options.binary_location = args.chromium
    for flag in ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", f"--user-data-dir={profile}",
                 "--window-size=1500,1100", "--force-device-scale-factor=1"]:
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(executable_path=args.chromedriver) if args.chromedriver else Service()
    return webdriver.Chrome(service=service, options=options)


def check_page(driver, page, screenshot):
    driver.get("file://" + os.path.abspath(page))
    try:
        WebDriverWait(driver, 30).until(
            lambda d: d.execute_script("return document.body.getAttribute('data-charts-ready')"))
    except TimeoutException:
        raise Failure(f"{page}: the charts were not drawn; console: {driver.get_log('browser')}")
    data = json.loads(driver.execute_script(
        "return document.getElementById('quorv-data').textContent"))
    drawn = {}
    for figure in driver.find_elements(By.CSS_SELECTOR, "figure.chart"):
        chart_id = figure.get_attribute("data-chart")
        check(figure.get_attribute("data-rendered") == "true", f"{page}: chart {chart_id} not drawn")
        # The chart library's own DOM: a canvas and one legend row per series.
        rows = figure.find_elements(By.CSS_SELECTOR, ".u-legend .u-series")
        labels = [r.find_element(By.CSS_SELECTOR, ".u-label").text.strip() for r in rows[1:]]
        canvases = figure.find_elements(By.CSS_SELECTOR, "canvas")
        check(canvases, f"{page}: chart {chart_id} has no canvas")
        drawn[chart_id] = (labels, figure.get_attribute("data-series").split("|"))
    for chart_id, series in expected_charts(data).items():
        check(chart_id in drawn, f"{page}: chart {chart_id} missing (drawn: {sorted(drawn)})")
        labels, declared = drawn[chart_id]
        if isinstance(series, int):
            check(len(labels) == series, f"{page}: chart {chart_id} has {len(labels)} series, "
                                         f"expected {series}")
        else:
            check(labels == series, f"{page}: chart {chart_id} series {labels}, expected {series}")
        check(labels == declared, f"{page}: chart {chart_id} legend {labels} vs {declared}")
    check_axes(driver, page, data)
    # Something was painted: the canvas of the first chart is not one colour.
    painted = driver.execute_script("""
        const c = document.querySelector('figure.chart canvas');
        if (!c) return 0;
        const px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const seen = new Set();
        for (let i = 0; i < px.length && seen.size < 3; i += 4 * 97) seen.add(px.slice(i, i + 4).join());
        return seen.size;""")
    check(painted >= 2, f"{page}: the first chart's canvas is blank")
    # Hovering shows values: move the cursor over the first chart and read its legend.
    shown = driver.execute_script("""
        const u = window.quorvCharts[0].plot;
        u.setCursor({left: u.bbox.width / devicePixelRatio / 2, top: u.bbox.height / devicePixelRatio / 2});
        return [...document.querySelectorAll('figure.chart')][0]
            .querySelector('.u-legend .u-series:nth-child(2) .u-value').textContent;""")
    check(re.search(r"\d", shown or ""), f"{page}: hovering shows no value ({shown!r})")
    # "Save PNG" hands the browser a PNG of the chart under the chart's name.
    saved = driver.execute_script("""
        let saved = null;
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () { saved = [this.download, this.href]; };
        document.querySelector('figure.chart button.save').click();
        HTMLAnchorElement.prototype.click = click;
        return saved;""")
    first = driver.find_element(By.CSS_SELECTOR, "figure.chart").get_attribute("data-chart")
    check(saved and saved[0] == first + ".png" and saved[1].startswith("data:image/png;base64,")
          and len(saved[1]) > 5000, f"{page}: Save PNG gave {str(saved)[:80]}")
    # The problem at a glance: one band per soil layer of the input file.
    layers = len(driver.find_elements(By.CSS_SELECTOR, "svg.sketch rect.layer"))
    check(data["problem"] is not None, f"{page}: the input file's layers are not in the page")
    check(layers == len(data["problem"]["layers"]),
          f"{page}: {layers} soil layers drawn, {len(data['problem']['layers'])} in the input")
    check_run_results(driver, page, data)
    errors = [e for e in driver.get_log("browser") if e["level"] in ("SEVERE", "ERROR")]
    check(not errors, f"{page}: console errors {errors}")
    driver.save_screenshot(screenshot)
    return len(drawn)


def check_axes(driver, page, data):
    """The bending stiffness axes start at zero; a soil-modulus chart with values beyond its
    bound is scaled to the bound, not to them, marks them and says so under the chart."""
    scales = driver.execute_script("""
        const out = {};
        for (const c of window.quorvCharts) {
          const f = document.querySelector(`figure[data-chart="${c.id}"]`);
          const note = f.querySelector('.chart-note');
          out[c.id] = [c.plot.scales.y.min, c.plot.scales.y.max, f.getAttribute('data-from-zero'),
                       f.getAttribute('data-clipped'), note ? note.textContent : ''];
        }
        return out;""")
    axes = {f"case-{c['case']}": c["axes"] for c in data["cases"]}
    if len(data["cases"]) > 1:
        axes["all"] = data["allCasesAxes"]
    for prefix, a in axes.items():
        low, high, from_zero, clipped, note = scales[prefix + "-bending-stiffness-ei"]
        check(from_zero == "true" and low <= 0 < high,
              f"{page}: {prefix} EI axis {low} to {high} does not start at zero")
        check("starts at zero" in note, f"{page}: {prefix} EI chart does not say so: {note!r}")
        low, high, _, clipped, note = scales[prefix + "-soil-modulus-es"]
        clip = a["modulusClip"]
        if clip is None:
            check(clipped is None, f"{page}: {prefix} Es chart clipped without a bound")
            continue
        largest = max(abs(p[2]) for p in clip["points"])
        check(clipped == str(len(clip["points"])), f"{page}: {prefix} Es marks {clipped}")
        check(high <= 1.1 * clip["bound"] < largest,
              f"{page}: {prefix} Es axis reaches {high}, bound {clip['bound']}, largest {largest}")
        check("drawn at the edge" in note, f"{page}: {prefix} Es chart note {note!r}")


def table_rows(driver, table_id):
    """The cell texts of each body row of the table with this id."""
    return driver.execute_script(f"""
        const t = document.getElementById('{table_id}');
        if (!t) return null;
        return [...t.tBodies[0].rows].map((r) => [...r.cells].map((c) => c.textContent.trim()));""")


def check_run_results(driver, page, data):
    """The run's results the page was given: convergence in the case table, the warnings panel,
    the LRFD verdicts table and the result line, each as the embedded results say."""
    run = data["run"]
    check(run is not None, f"{page}: the page of quorv run --html holds no run results")
    line = driver.find_element(By.ID, "run-result").text
    check(line == f"Result {run['result']}: {run['resultLine']}", f"{page}: result line {line!r}")
    rows = table_rows(driver, "case-table") or []
    check(len(rows) == len(data["summary"]), f"{page}: {len(rows)} rows in the case table")
    by_case = {c["number"]: c for c in run["cases"]}
    for row, summary in zip(rows, data["summary"]):
        c = by_case[summary["case"]]
        check(row[-2:] == ["yes" if c["converged"] else "no",
                           str(c["iterations"]) if c["converged"] else "–"],
              f"{page}: case {summary['case']} shows {row[-2:]}, results say {c}")
    warnings = table_rows(driver, "warnings-table")
    if run["warnings"]:
        check(warnings is not None and [r[:2] for r in warnings] ==
              [[str(w["number"]), str(w["count"])] for w in run["warnings"]],
              f"{page}: warnings panel {warnings}, results {run['warnings']}")
        check(all(r[2] for r in warnings), f"{page}: a warning without its text")
    else:
        check(warnings is None and driver.find_elements(By.ID, "no-warnings"),
              f"{page}: a warnings table for a run without warnings")
    verdicts = table_rows(driver, "lrfd-table")
    if run["lrfd"]:
        expected = [(x["moment"]["verdict"], x["shear"]["verdict"])
                    for c in run["lrfd"]["combinations"] for x in c["sections"]]
        check(verdicts is not None and [(r[10], r[15]) for r in verdicts] == expected,
              f"{page}: LRFD verdicts {verdicts}, results {expected}")
        shown = driver.find_element(By.ID, "lrfd-summary").text
        check(shown == run["lrfd"]["summary"], f"{page}: LRFD summary {shown!r}")
    else:
        check(verdicts is None, f"{page}: an LRFD table for a run without LRFD")


def embedded_data(page):
    with open(page, encoding="utf-8") as f:
        text = f.read()
    start = text.index('id="quorv-data">') + len('id="quorv-data">')
    return json.loads(text[start:text.index("</script>", start)])


def check_damaged_plot_file(quorv, source, out):
    """A cut plot file: exit status 1 and a message naming the file and line; no page."""
    plot = os.path.join(source, "tests", "golden", "drilled_shaft_usc", "drilled_shaft_usc.plt")
    with open(plot, encoding="ascii") as f:
        lines = f.readlines()
    damaged = os.path.join(out, "damaged.plt")
    with open(damaged, "w", encoding="ascii") as f:
        f.writelines(lines[:40])
    page = os.path.join(out, "damaged.html")
    if os.path.exists(page):
        os.remove(page)
    run = subprocess.run([quorv, "plot", damaged, "-o", page], capture_output=True, text=True)
    check(run.returncode == 1, f"quorv plot on a damaged file returned {run.returncode}")
    check(f"{damaged}:41: the file ends after 36 of the 126" in run.stderr,
          f"quorv plot on a damaged file said {run.stderr!r}")
    check(not os.path.exists(page), "quorv plot wrote a page for a damaged file")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorv", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--chromium")
    parser.add_argument("--chromedriver")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        check_damaged_plot_file(args.quorv, args.source, args.out)
        pages = []
        for example in EXAMPLES:
            inp = os.path.join(args.source, "examples", example + ".inp")
            run = subprocess.run([args.quorv, "run", inp, "--out-dir", args.out, "--html",
                                  "--quiet"], capture_output=True, text=True)
            check(run.returncode == 0, f"quorv run {example} --html: {run.returncode} {run.stderr}")
            pages.append(os.path.join(args.out, example + ".html"))
        # quorv plot on a plot file and the run's saved results gives the same page as run
        # --html; without the results the page holds none and says where they are.
        inp = os.path.join(args.source, "examples", EXAMPLES[0] + ".inp")
        subprocess.run([args.quorv, "run", inp, "--out-dir", args.out, "--json", "--quiet"],
                       capture_output=True, check=True)
        stem = os.path.join(args.out, EXAMPLES[0])
        replot = os.path.join(args.out, "replot.html")
        plot = subprocess.run([args.quorv, "plot", stem + ".plt", "-o", replot, "--input", inp,
                               "--results", stem + ".json"], capture_output=True, text=True)
        check(plot.returncode == 0, f"quorv plot: {plot.returncode} {plot.stderr}")
        with open(replot, encoding="utf-8") as a, open(pages[0], encoding="utf-8") as b:
            check(a.read() == b.read(), "quorv plot --results and quorv run --html differ")
        bare = os.path.join(args.out, "bare.html")
        plot = subprocess.run([args.quorv, "plot", stem + ".plt", "-o", bare],
                              capture_output=True, text=True)
        check(plot.returncode == 0, f"quorv plot: {plot.returncode} {plot.stderr}")
        check(embedded_data(bare)["run"] is None, "a page of a plot file alone holds run results")
        profile = tempfile.mkdtemp(prefix="quorv-chromium-")
        driver = open_browser(args, profile)
        try:
            for page in pages:
                stem = os.path.splitext(os.path.basename(page))[0]
                n = check_page(driver, page, os.path.join(args.out, stem + ".png"))
                print(f"browser_test: {stem}: {n} charts drawn, no console error")
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)
    except Failure as failure:
        print(f"browser_test: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
