// Quorv's HTML report: builds every section of the page from the run's numbers embedded in the
// page (the script element "quorv-data") and draws the charts with uPlot. Depth charts put the
// depth below the pile head on a downward vertical axis; each load case keeps one colour on
// every chart.
(function () {
  "use strict";

  const data = JSON.parse(document.getElementById("quorv-data").textContent);
  const U = data.units;
  const root = document.getElementById("report");
  const PALETTE = ["#1f5fa8", "#d1432b", "#2a9d3f", "#e08a00", "#7a4fb5", "#8c5a3c", "#d0509a",
    "#169a9a", "#8a8f12", "#555555"];
  const colour = (i) => PALETTE[(i - 1) % PALETTE.length];
  const lrfd = data.cases.length > 0 && data.cases[0].lrfd;
  const caseName = (n) => (lrfd ? "LRFD case " : "Load case ") + n;
  // Every chart drawn, for the page's own checks and for tools: id, title, series labels.
  const charts = [];
  window.quorvCharts = charts;

  // ---- Small helpers ------------------------------------------------------------------------
  function el(tag, attrs, children) {
    const e = document.createElement(tag);
    for (const [k, v] of Object.entries(attrs || {})) {
      if (k === "text") e.textContent = v;
      else e.setAttribute(k, v);
    }
    for (const c of children || []) e.appendChild(typeof c === "string" ? document.createTextNode(c) : c);
    return e;
  }
  function fmt(v) {
    if (v === null || v === undefined || Number.isNaN(v)) return "–";
    if (v === 0) return "0";
    const a = Math.abs(v);
    if (a >= 1e-3 && a < 1e7) return String(Number(v.toPrecision(5)));
    return v.toExponential(4);
  }
  // Tick labels that stay short: one decimal exponent for the whole axis where the numbers are
  // large or small, and only the digits the tick step needs.
  function tickLabels(splits) {
    const vals = splits.filter((v) => v !== null && Number.isFinite(v));
    if (!vals.length) return splits.map(() => "");
    const maxAbs = Math.max(...vals.map(Math.abs));
    const step = vals.length > 1 ? Math.abs(vals[1] - vals[0]) : maxAbs || 1;
    const stepExp = Math.floor(Math.log10(step || 1));
    if (maxAbs >= 1e5 || (maxAbs > 0 && maxAbs < 1e-2)) {
      const e = Math.floor(Math.log10(maxAbs));
      const digits = Math.max(0, Math.min(6, e - stepExp));
      return splits.map((v) => (v === null ? "" : Math.abs(v) < step * 1e-9 ? "0" : (v / 10 ** e).toFixed(digits) + "e" + e));
    }
    const d = Math.max(0, Math.min(8, -stepExp));
    return splits.map((v) => (v === null ? "" : v.toFixed(d)));
  }
  function section(id, title, intro) {
    const s = el("section", { id: id }, [el("h2", { text: title })]);
    if (intro) s.appendChild(el("p", { class: "intro", text: intro }));
    root.appendChild(s);
    return s;
  }
  function table(headers, rows) {
    const t = el("table", { class: "data" });
    t.appendChild(el("thead", {}, [el("tr", {}, headers.map((h) => el("th", { text: h })))]));
    const body = el("tbody");
    for (const r of rows) body.appendChild(el("tr", {}, r.map((c) => (c instanceof Node ? el("td", {}, [c]) : el("td", { text: c })))));
    t.appendChild(body);
    return t;
  }
  function slug(text) {
    return text.toLowerCase().replace(/[^a-z0-9]+/g, "-").replace(/^-|-$/g, "");
  }
  // The points of a curve in increasing x, as the chart library wants them.
  function sorted(xs, ys) {
    const idx = xs.map((_, i) => i).sort((a, b) => xs[a] - xs[b]);
    return [idx.map((i) => xs[i]), idx.map((i) => ys[i])];
  }
  // Several curves on one x axis: shared x values as they are, otherwise joined (gaps between).
  function align(curves) {
    const same = curves.every((c) => c[0].length === curves[0][0].length && c[0].every((v, i) => v === curves[0][0][i]));
    if (same) return [curves[0][0]].concat(curves.map((c) => c[1]));
    return uPlot.join(curves.map((c) => sorted(c[0], c[1])));
  }

  // ---- Charts -------------------------------------------------------------------------------
  // Dashed reference lines: {scale: "x" | "y", value, label, colour}.
  function markerPlugin(markers) {
    return {
      hooks: {
        draw: [(u) => {
          const ctx = u.ctx;
          ctx.save();
          ctx.font = `${Math.round(11 * devicePixelRatio)}px sans-serif`;
          for (const m of markers) {
            const pos = u.valToPos(m.value, m.scale, true);
            if (!Number.isFinite(pos)) continue;
            const vertical = u.scales[m.scale].ori === 0; // an x-position line is vertical
            const b = u.bbox;
            if (vertical ? pos < b.left || pos > b.left + b.width : pos < b.top || pos > b.top + b.height) continue;
            ctx.strokeStyle = m.colour || "#888";
            ctx.fillStyle = m.colour || "#666";
            ctx.setLineDash([6 * devicePixelRatio, 4 * devicePixelRatio]);
            ctx.lineWidth = devicePixelRatio;
            ctx.beginPath();
            if (vertical) { ctx.moveTo(pos, b.top); ctx.lineTo(pos, b.top + b.height); }
            else { ctx.moveTo(b.left, pos); ctx.lineTo(b.left + b.width, pos); }
            ctx.stroke();
            if (m.label) {
              ctx.setLineDash([]);
              if (vertical) ctx.fillText(m.label, pos + 4 * devicePixelRatio, b.top + 12 * devicePixelRatio);
              else if (m.scale === "y") {
                ctx.textAlign = "right";
                ctx.textBaseline = "bottom";
                ctx.fillText(m.label, b.left + b.width - 4 * devicePixelRatio, pos - 2 * devicePixelRatio);
                ctx.textAlign = "left";
                ctx.textBaseline = "alphabetic";
              } else ctx.fillText(m.label, b.left + 4 * devicePixelRatio, pos - 3 * devicePixelRatio);
            }
          }
          ctx.restore();
        }],
      },
    };
  }

  // Values clipped at the edge of a chart: a red triangle pointing outwards at each, at its depth.
  // points: [[case, depth, value]], drawn at ±bound on the value scale "y".
  function clipPlugin(points, bound) {
    return {
      hooks: {
        draw: [(u) => {
          const ctx = u.ctx;
          const r = 5 * devicePixelRatio;
          ctx.save();
          ctx.fillStyle = "#d1432b";
          for (const [, depth, value] of points) {
            const across = u.valToPos(value < 0 ? -bound : bound, "y", true);
            const along = u.valToPos(depth, "x", true);
            if (!Number.isFinite(across) || !Number.isFinite(along)) continue;
            const out = value < 0 ? -1 : 1;
            ctx.beginPath();
            ctx.moveTo(across + out * r, along);
            ctx.lineTo(across - out * r, along - r);
            ctx.lineTo(across - out * r, along + r);
            ctx.closePath();
            ctx.fill();
          }
          ctx.restore();
        }],
      },
    };
  }

  // The chart as a PNG: title, plot and a legend of its series on white.
  function savePng(u, title, file) {
    const src = u.ctx.canvas;
    const r = devicePixelRatio;
    const labels = u.series.slice(1).filter((s) => s.show);
    const head = 28 * r, rowH = 18 * r, foot = Math.ceil(labels.length / 3) * rowH + 8 * r;
    const c = document.createElement("canvas");
    c.width = src.width;
    c.height = src.height + head + foot;
    const ctx = c.getContext("2d");
    ctx.fillStyle = "#fff";
    ctx.fillRect(0, 0, c.width, c.height);
    ctx.fillStyle = "#222";
    ctx.font = `bold ${Math.round(14 * r)}px sans-serif`;
    ctx.fillText(title, 8 * r, 19 * r);
    ctx.drawImage(src, 0, head);
    ctx.font = `${Math.round(12 * r)}px sans-serif`;
    labels.forEach((s, i) => {
      const x = 8 * r + (i % 3) * (c.width / 3), y = src.height + head + Math.floor(i / 3) * rowH + 13 * r;
      ctx.fillStyle = typeof s.stroke === "function" ? s.stroke(u, i + 1) : s.stroke;
      ctx.fillRect(x, y - 8 * r, 14 * r, 4 * r);
      ctx.fillStyle = "#222";
      ctx.fillText(s.label, x + 20 * r, y);
    });
    const a = document.createElement("a");
    a.download = file + ".png";
    a.href = c.toDataURL("image/png");
    document.body.appendChild(a);
    a.click();
    a.remove();
  }

  // One chart in `parent`. spec: {id, title, xLabel, yLabel, data, series: [{label, colour,
  // dash}], depth (depth axis downward), markers, width, height, fromZero (the value axis starts
  // at zero), clip ({bound, points}: values beyond ±bound drawn at it and marked), note}.
  function chart(parent, spec) {
    const box = el("figure", { class: "chart" + (spec.depth ? " depth" : ""), "data-chart": spec.id });
    const holder = el("div", { class: "plot" });
    const button = el("button", { type: "button", class: "save", title: "Save this chart as a PNG image", text: "Save PNG" });
    box.appendChild(holder);
    const caption = el("figcaption", {}, [button]);
    if (spec.note) caption.appendChild(el("p", { class: "chart-note", text: spec.note }));
    box.appendChild(caption);
    parent.appendChild(box);
    const width = spec.width || (spec.depth ? 272 : 460);
    const height = spec.height || (spec.depth ? 460 : 320);
    const series = [{ label: spec.xLabel, value: (u, v) => fmt(v) }].concat(spec.series.map((s) => ({
      label: s.label,
      stroke: s.colour,
      width: s.widthPx || 1.75,
      dash: s.dash,
      spanGaps: true,
      points: { show: s.points || false, size: 5 },
      value: (u, v) => fmt(v),
    })));
    const axisValues = (u, splits) => tickLabels(splits);
    // The value axis: scale "y" on both kinds of chart (a depth chart lays it across).
    const valueRange = spec.fromZero
      ? (u, min, max) => [Math.min(0, min), max > 0 ? max * 1.05 : 1]
      : spec.clip ? (u, min, max) => [Math.max(min, -spec.clip.bound * 1.05), Math.min(max, spec.clip.bound * 1.05)]
        : undefined;
    const plugins = spec.markers && spec.markers.length ? [markerPlugin(spec.markers)] : [];
    if (spec.clip) plugins.push(clipPlugin(spec.clip.points, spec.clip.bound));
    const opts = {
      title: spec.title,
      width: width,
      height: height,
      pxAlign: 0,
      scales: spec.depth
        ? { x: { time: false, ori: 1, dir: -1 }, y: { ori: 0, dir: 1 } }
        : { x: { time: false } },
      axes: spec.depth
        ? [{ scale: "x", side: 3, label: spec.xLabel, values: axisValues, size: 56 },
           { scale: "y", side: 0, label: spec.yLabel, values: axisValues, size: 40, space: 56 }]
        : [{ label: spec.xLabel, values: axisValues, space: 64 },
           { label: spec.yLabel, values: axisValues, size: 70 }],
      series: series,
      cursor: { drag: { x: true, y: !spec.depth, uni: 40 } },
      legend: { live: true },
      plugins: plugins,
    };
    if (valueRange) opts.scales.y = Object.assign({}, opts.scales.y, { range: valueRange });
    const u = new uPlot(opts, spec.data, holder);
    button.addEventListener("click", () => savePng(u, spec.title, spec.id));
    box.setAttribute("data-series", spec.series.map((s) => s.label).join("|"));
    box.setAttribute("data-points", String(spec.data[0].length));
    box.setAttribute("data-rendered", "true");
    if (spec.fromZero) box.setAttribute("data-from-zero", "true");
    if (spec.clip) box.setAttribute("data-clipped", String(spec.clip.points.length));
    charts.push({ id: spec.id, title: spec.title, series: spec.series.map((s) => s.label), plot: u });
    return u;
  }

  // ---- The problem at a glance -----------------------------------------------------------
  const problem = data.problem;  // soil layers and sections from the input file, when given
  const pileLength = problem && problem.pileLength > 0 ? problem.pileLength
    : data.cases.length ? data.cases[0].x[data.cases[0].x.length - 1] : 0;
  const SOIL_COLOURS = [["Clay", "#a9b8c9"], ["Silt", "#c7b99a"], ["Loess", "#d8c38f"],
    ["Sand", "#ecd9a0"], ["Rock", "#a3a39b"], ["Limestone", "#b9b9ad"], ["Piedmont", "#c9a98a"]];
  const soilColour = (type) => (SOIL_COLOURS.find(([k]) => type.toLowerCase().includes(k.toLowerCase())) || ["", "#d9cdb8"])[1];
  // Depth charts mark the layer boundaries with the type below each; without the input file,
  // the depths of the printed p-y curves with their criteria.
  const depthMarkers = problem && problem.layers.length
    ? problem.layers.map((l) => ({ scale: "x", value: l.top, label: l.type, colour: "#9a7b4f" }))
    : data.pyCurves.filter((c) => c.number > 0).map((c) => ({ scale: "x", value: c.depth, label: c.criterion, colour: "#9a7b4f" }));

  function overview() {
    const s = section("overview", "The problem at a glance");
    const wrap = el("div", { class: "overview" });
    s.appendChild(wrap);
    const facts = [
      ["Title", problem && problem.title.length ? problem.title.join(" · ") : "–"],
      ["Units", `${U.system} (lengths in ${U.length}, forces in ${U.force}, moments in ${U.moment})`],
      ["Pile length", pileLength ? `${fmt(pileLength)} ${U.length}` : "–"],
      ["Nodes", data.nodeCount ? String(data.nodeCount) : "–"],
      ["Pile sections", problem && problem.sections.length
        ? problem.sections.map((x, i) => `${i + 1}: ${x.name}, ${fmt(x.top)} to ${fmt(x.bottom)} ${U.length}`).join("; ")
        : String(data.sectionCount)],
      ["Soil layers", problem && problem.layers.length
        ? problem.layers.map((l) => `${l.type} ${fmt(l.top)} to ${fmt(l.bottom)} ${U.length}`).join("; ")
        : "not in the plot file (give quorv plot the input file with --input)"],
      [lrfd ? "LRFD load cases" : "Load cases", String(data.summary.length || data.loadCount)],
      ["Printed p-y curves", String(data.pyCurves.length)],
      ["Special analyses", specialNames().join(", ") || "none"],
    ];
    wrap.appendChild(table(["", ""], facts));
    if (pileLength > 0) wrap.appendChild(sketch());
  }

  function specialNames() {
    const n = [];
    if (data.cases.some((c) => c.study)) n.push("pile-head deflection against pile length");
    if (data.special.stiffness) n.push("pile-head stiffness matrix");
    if (data.special.pushover) n.push("pushover");
    if (data.special.buckling) n.push("buckling");
    return n;
  }

  // The pile to scale against depth, its bending stiffness along it and the depths of the
  // printed p-y curves with their soil criteria.
  function sketch() {
    const ns = "http://www.w3.org/2000/svg";
    const layers = problem ? problem.layers : [];
    const deepest = Math.max(pileLength, ...layers.map((l) => l.bottom));
    const H = 460, W = 480, top = 20, bottom = 28, scale = (H - top - bottom) / deepest;
    const svg = document.createElementNS(ns, "svg");
    svg.setAttribute("width", W);
    svg.setAttribute("height", H);
    svg.setAttribute("class", "sketch");
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", "Pile drawn to scale against depth");
    const add = (tag, attrs, text) => {
      const e = document.createElementNS(ns, tag);
      for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
      if (text !== undefined) e.textContent = text;
      svg.appendChild(e);
      return e;
    };
    const yOf = (d) => top + d * scale;
    // Soil layers behind the pile, each labelled with its type and depths.
    for (const l of layers) {
      add("rect", { class: "layer", x: 80, y: yOf(l.top), width: W - 90, height: Math.max(yOf(l.bottom) - yOf(l.top), 1), fill: soilColour(l.type), stroke: "#8a7a5c", "stroke-width": 0.6 });
      add("text", { x: 200, y: yOf(l.top) + 15, class: "soil" }, `${l.type}: ${fmt(l.top)} to ${fmt(l.bottom)} ${U.length}`);
    }
    // Depth scale.
    add("line", { x1: 70, y1: yOf(0), x2: 70, y2: yOf(deepest), stroke: "#444" });
    const raw = deepest / 5, p10 = 10 ** Math.floor(Math.log10(raw));
    const tick = [1, 2, 5, 10].map((m) => m * p10).find((t) => t >= raw);
    for (let d = 0; d <= deepest + tick * 1e-9; d += tick) {
      add("line", { x1: 64, y1: yOf(d), x2: 70, y2: yOf(d), stroke: "#444" });
      add("text", { x: 60, y: yOf(d) + 4, "text-anchor": "end", class: "tick" }, fmt(d));
    }
    add("text", { x: 12, y: H / 2, transform: `rotate(-90 12 ${H / 2})`, "text-anchor": "middle", class: "tick" }, `Depth below pile head (${U.length})`);
    // The pile, shaded by its bending stiffness in the first reported case.
    if (data.cases.length) {
      const ei = data.cases[0].stiffness, x = data.cases[0].x;
      const eiMax = Math.max(...ei.map(Math.abs)) || 1;
      for (let i = 0; i + 1 < x.length; ++i) {
        const shade = 0.25 + 0.6 * (Math.abs(ei[i]) / eiMax);
        add("rect", { x: 90, y: yOf(x[i]), width: 26, height: yOf(x[i + 1]) - yOf(x[i]) + 0.6, fill: `rgba(90,90,100,${shade.toFixed(3)})`, "shape-rendering": "crispEdges" });
      }
    } else {
      add("rect", { x: 90, y: yOf(0), width: 26, height: yOf(pileLength) - yOf(0), fill: "rgba(90,90,100,0.5)" });
    }
    add("rect", { x: 90, y: yOf(0), width: 26, height: yOf(pileLength) - yOf(0), fill: "none", stroke: "#333" });
    add("text", { x: 103, y: H - 6, "text-anchor": "middle", class: "tick" }, "pile (shade: EI)");
    // Section boundaries, when there is more than one section.
    if (problem && problem.sections.length > 1) {
      problem.sections.forEach((x, i) => {
        add("line", { x1: 84, y1: yOf(x.top), x2: 122, y2: yOf(x.top), stroke: "#1f5fa8", "stroke-width": 1.5 });
        add("text", { x: 126, y: yOf(x.top) + 12, class: "section" }, `section ${i + 1}`);
      });
    }
    // Printed p-y curve depths with their criteria.
    for (const c of data.pyCurves.filter((c) => c.number > 0)) {
      add("line", { x1: 116, y1: yOf(c.depth), x2: 150, y2: yOf(c.depth), stroke: "#6d5431", "stroke-dasharray": "4 3" });
      add("text", { x: 154, y: yOf(c.depth) + 4, class: "py" }, `p-y curve ${c.number}`);
    }
    return svg;
  }

  // ---- Load cases ---------------------------------------------------------------------------
  // The run's own results (convergence, warnings, LRFD verdicts), present when the page was given
  // the run's results as data besides its plot file.
  const run = data.run || null;
  const runCase = (n) => (run ? run.cases.find((c) => c.number === n) : undefined);

  function summary() {
    if (!data.summary.length) return;
    const s = section("summary", lrfd ? "LRFD load cases" : "Load cases",
      "Pile-head response of every case. Depths are measured along the pile from its head.");
    const rows = data.summary.map((r) => {
      const sw = el("span", { class: "swatch", style: `background:${colour(r.case)}` });
      const row = [el("span", {}, [sw, caseName(r.case)]), fmt(r.headShear), fmt(r.headDeflection),
        fmt(r.headRotation), fmt(r.maxMoment), r.reported ? fmt(r.depthOfMaxMoment) : "–",
        fmt(r.maxShear), r.reported ? fmt(r.depthOfMaxShear) : "–", r.reported ? "yes" : "no"];
      if (run) {
        const c = runCase(r.case);
        row.push(!c ? "–" : c.converged ? "yes" : c.attempted ? "no" : "not reached");
        row.push(c && c.converged ? String(c.iterations) : "–");
      }
      return row;
    });
    const headers = ["Case", `Head shear (${U.force})`, `Head deflection (${U.length})`,
      "Head rotation (rad)", `Max moment (${U.moment})`, `at depth (${U.length})`,
      `Max shear (${U.force})`, `at depth (${U.length})`, "Nodal results reported"];
    if (run) headers.push("Converged", "Iterations");
    const t = table(headers, rows);
    t.id = "case-table";
    s.appendChild(t);
    if (!run) {
      s.appendChild(el("p", { class: "note", text: "Convergence, warnings and the LRFD verdicts are in the report file of the run; the plot file this page is drawn from does not carry them." }));
    }
  }

  function warnings() {
    if (!run) return;
    const s = section("warnings", "Warnings and errors",
      "The messages of the run, as the report's warning summary counts them.");
    if (run.error) {
      s.appendChild(el("p", { class: "warning", id: "run-error",
        text: `${run.error.code || "Error"}: ${run.error.text}` }));
    }
    if (!run.warnings.length) {
      s.appendChild(el("p", { class: "note", id: "no-warnings", text: "The run raised no warnings." }));
      return;
    }
    const rows = run.warnings.map((w) => [String(w.number), String(w.count),
      el("pre", { class: "message", text: w.text })]);
    const t = table(["Warning", "Times reported", "Text"], rows);
    t.id = "warnings-table";
    s.appendChild(t);
  }

  function lrfdVerdicts() {
    if (!run || !run.lrfd) return;
    const L = run.lrfd;
    const s = section("lrfd", "LRFD verdicts",
      "Per combination and pile section: the factored capacities, the largest moment and shear developed, their fractions and the verdicts.");
    s.appendChild(el("p", { class: L.failed_combinations ? "warning" : "result", id: "lrfd-summary", text: L.summary }));
    const cap = (a) => (a.capacity === "finite" ? fmt(a.factored_capacity)
      : a.capacity === "infinite" ? "Infinite" : "N/A");
    const frac = (a) => (a.capacity === "finite" ? fmt(a.fraction) : "N/A");
    const verdict = (a) => el("span", { class: a.verdict === "FAIL" ? "fail" : "", text: a.verdict });
    const rows = [];
    for (const c of L.combinations) {
      c.sections.forEach((x, k) => {
        rows.push([k === 0 ? `${c.number}` : "", k === 0 ? c.name : "", String(x.section),
          k === 0 ? fmt(c.factored_shear) : "", k === 0 ? fmt(c.factored_moment) : "",
          k === 0 ? fmt(c.factored_axial) : "",
          fmt(x.moment.resistance_factor), cap(x.moment), fmt(x.moment.developed), frac(x.moment), verdict(x.moment),
          fmt(x.shear.resistance_factor), cap(x.shear), fmt(x.shear.developed), frac(x.shear), verdict(x.shear)]);
      });
    }
    const t = table(["Comb.", "Name", "Section", `Factored shear (${U.force})`,
      `Factored moment (${U.moment})`, `Factored thrust (${U.force})`, "φ moment",
      `Factored moment capacity (${U.moment})`, `Moment developed (${U.moment})`, "Moment fraction",
      "Moment verdict", "φ shear", `Factored shear capacity (${U.force})`,
      `Shear developed (${U.force})`, "Shear fraction", "Shear verdict"], rows);
    t.id = "lrfd-table";
    s.appendChild(t);
  }

  // The response quantities against depth: key in a case, axis title.
  const RESPONSES = [
    ["y", "Deflection", () => `Deflection y (${U.length})`],
    ["slope", "Slope", () => "Slope dy/dx (rad)"],
    ["moment", "Bending moment", () => `Moment M (${U.moment})`],
    ["shear", "Shear force", () => `Shear V (${U.force})`],
    ["reaction", "Soil reaction", () => `Soil reaction p (${U.reaction})`],
    ["modulus", "Soil modulus Es", () => `Es = −p/y (${U.modulus})`],
    ["stiffness", "Bending stiffness EI", () => `EI (${U.stiffness})`],
  ];
  const depthLabel = `Depth below pile head (${U.length})`;

  // The soil moduli beyond the bound, drawn at it: the chart keeps the other values readable.
  function clipped(values, bound) {
    return values.map((v) => (v === null || Math.abs(v) <= bound ? v : Math.sign(v) * bound));
  }

  // axes: {fromZero: [keys], modulusClip: {bound, points} | null}, as the page's data gives them.
  function responseRow(parent, cases, prefix, axes) {
    const grid = el("div", { class: "grid" });
    parent.appendChild(grid);
    const clip = axes && axes.modulusClip;
    for (const [key, name, axis] of RESPONSES) {
      const fromZero = !!(axes && axes.fromZero.includes(key));
      const clipHere = key === "modulus" && clip ? clip : null;
      let note = "";
      if (fromZero) note = "The axis starts at zero, so that the chart shows the change as a fraction of the whole.";
      if (clipHere) {
        const largest = clipHere.points.reduce((a, p) => (Math.abs(p[2]) > Math.abs(a[2]) ? p : a));
        note = `${clipHere.points.length} value${clipHere.points.length > 1 ? "s" : ""} beyond ±${fmt(clipHere.bound)} ${U.modulus} (where the deflection is near zero, the largest ${fmt(largest[2])} at ${fmt(largest[1])} ${U.length}) ${clipHere.points.length > 1 ? "are" : "is"} drawn at the edge and marked ▶.`;
      }
      chart(grid, {
        id: `${prefix}-${slug(name)}`,
        title: `${name}${cases.length > 1 ? ", all cases" : ""}`,
        xLabel: depthLabel,
        yLabel: axis(),
        depth: true,
        data: align(cases.map((c) => [c.x, clipHere ? clipped(c[key], clipHere.bound) : c[key]])),
        series: cases.map((c) => ({ label: caseName(c.case), colour: colour(c.case) })),
        markers: depthMarkers,
        fromZero: fromZero,
        clip: clipHere,
        note: note,
      });
    }
  }

  function responses() {
    if (!data.cases.length) return;
    const s = section("response", "Response against depth",
      "Depth increases downwards. Drag across a chart to zoom in on a depth range, double-click to zoom out; hover to read the values. " +
      (data.responsesFromResults ? "The slope and Es are the analysis's own values" : "The slope and Es are derived from the nodal deflections and soil reactions") +
      "; dashed lines mark " +
      (problem && problem.layers.length ? "the tops of the soil layers." : "the depths of the printed p-y curves."));
    if (data.cases.length > 1) {
      s.appendChild(el("h3", { text: `All ${lrfd ? "LRFD " : ""}load cases` }));
      responseRow(s, data.cases, "all", data.allCasesAxes);
    }
    for (const c of data.cases) {
      s.appendChild(el("h3", { text: caseName(c.case) }));
      responseRow(s, [c], `case-${c.case}`, c.axes);
    }
  }

  // ---- p-y curves ---------------------------------------------------------------------------
  function pyCurves() {
    const curves = data.pyCurves.filter((c) => c.number > 0 && c.y.length > 0);
    if (!curves.length) return;
    const s = section("py-curves", "p-y curves at the printed depths",
      "Soil resistance p against lateral deflection y, as the run printed them for the first load case.");
    const grid = el("div", { class: "grid" });
    s.appendChild(grid);
    const label = (c) => `${fmt(c.depth)} ${U.length}, ${c.criterion}`;
    if (curves.length > 1) {
      chart(grid, {
        id: "py-all", title: "All printed p-y curves", xLabel: `y (${U.length})`, yLabel: `p (${U.reaction})`,
        data: align(curves.map((c) => [c.y, c.p])),
        series: curves.map((c, i) => ({ label: label(c), colour: PALETTE[i % PALETTE.length] })),
      });
    }
    curves.forEach((c, i) => {
      chart(grid, {
        id: `py-${c.number}`, title: `p-y curve ${c.number}: ${label(c)}`, xLabel: `y (${U.length})`, yLabel: `p (${U.reaction})`,
        data: sorted(c.y, c.p),
        series: [{ label: label(c), colour: PALETTE[i % PALETTE.length], points: true }],
      });
    });
  }

  // ---- Bending properties -------------------------------------------------------------------
  const KIND_NAMES = { "4acd": "nonlinear section", "4b": "input moment-EI curve", "4e": "elastic section", "4f": "elastic-plastic section" };

  function bending() {
    if (!data.bending.length) return;
    const s = section("bending", "Bending properties of the sections",
      "Moment-curvature and bending stiffness of each section at each axial thrust; dashed lines mark the nominal moment capacity.");
    const sections = [...new Set(data.bending.map((t) => t.section))].sort((a, b) => a - b);
    for (const k of sections) {
      const tables = data.bending.filter((t) => t.section === k && t.curvature.length > 0);
      if (!tables.length) continue;
      const named = problem && problem.sections[k - 1] ? problem.sections[k - 1].name : KIND_NAMES[tables[0].kind] || tables[0].kind;
      s.appendChild(el("h3", { text: `Section ${k} (${named})` }));
      s.appendChild(table(["Axial thrust", `Thrust (${U.thrust})`, `Nominal moment capacity (${U.tableMoment})`, "Points"],
        tables.map((t) => [String(t.thrust), fmt(t.axialThrust), t.capacity ? fmt(t.capacity) : "–", String(t.curvature.length)])));
      const grid = el("div", { class: "grid" });
      s.appendChild(grid);
      const series = tables.map((t) => ({ label: `P = ${fmt(t.axialThrust)} ${U.thrust}`, colour: PALETTE[(t.thrust - 1) % PALETTE.length], points: t.curvature.length < 40 }));
      chart(grid, {
        id: `mc-${k}`, title: `Section ${k}: moment against curvature`, xLabel: `Curvature (${U.curvature})`, yLabel: `Moment (${U.tableMoment})`,
        data: align(tables.map((t) => [t.curvature, t.moment])), series: series,
        markers: tables.filter((t) => t.capacity > 0).map((t) => ({ scale: "y", value: t.capacity, label: `Mn = ${fmt(t.capacity)}`, colour: PALETTE[(t.thrust - 1) % PALETTE.length] })),
      });
      chart(grid, {
        id: `eic-${k}`, title: `Section ${k}: bending stiffness against curvature`, xLabel: `Curvature (${U.curvature})`, yLabel: `EI (${U.tableStiffness})`,
        data: align(tables.map((t) => [t.curvature, t.stiffness])), series: series,
      });
    }
  }

  // ---- Special analyses ---------------------------------------------------------------------
  function special() {
    const studies = data.cases.filter((c) => c.study);
    const sp = data.special;
    if (!studies.length && !sp.stiffness && !sp.pushover && !sp.buckling) return;
    const s = section("special", "Special analyses");
    if (studies.length) {
      s.appendChild(el("h3", { text: "Pile-head deflection against pile length" }));
      const grid = el("div", { class: "grid" });
      s.appendChild(grid);
      for (const c of studies) {
        chart(grid, {
          id: `length-${c.case}`, title: `${caseName(c.case)}: pile-head deflection against pile length`,
          xLabel: `Pile length (${U.length})`, yLabel: `Pile-head deflection (${U.length})`,
          data: sorted(c.study.length, c.study.deflection),
          series: [{ label: caseName(c.case), colour: colour(c.case), points: true }],
        });
        chart(grid, {
          id: `length-moment-${c.case}`, title: `${caseName(c.case)}: largest moment against pile length`,
          xLabel: `Pile length (${U.length})`, yLabel: `Max moment (${U.moment})`,
          data: sorted(c.study.length, c.study.maxMoment),
          series: [{ label: caseName(c.case), colour: colour(c.case), points: true }],
        });
      }
    }
    if (sp.stiffness) {
      s.appendChild(el("h3", { text: "Pile-head stiffness matrix" }));
      s.appendChild(table([`V (${U.force})`, `M (${U.moment})`, "K22", "K23", "K32", "K33", `y top (${U.length})`, "θ top (rad)"],
        sp.stiffness.map((r) => r.map(fmt))));
      const grid = el("div", { class: "grid" });
      s.appendChild(grid);
      // The secant stiffnesses against the pile-head movement they were found at.
      const rows = sp.stiffness;
      chart(grid, {
        id: "stiffness-shear", title: "K22 = |V / y top| against pile-head deflection", xLabel: `y top (${U.length})`, yLabel: `K22 (${U.force}/${U.length})`,
        data: sorted(rows.map((r) => r[6]), rows.map((r) => r[2])), series: [{ label: "K22", colour: PALETTE[0], points: true }],
      });
      chart(grid, {
        id: "stiffness-moment", title: "K33 = |M / θ top| against pile-head rotation", xLabel: "θ top (rad)", yLabel: `K33 (${U.moment}/rad)`,
        data: sorted(rows.map((r) => r[7]), rows.map((r) => r[5])), series: [{ label: "K33", colour: PALETTE[1], points: true }],
      });
    }
    if (sp.pushover) {
      s.appendChild(el("h3", { text: "Pushover" }));
      const grid = el("div", { class: "grid" });
      s.appendChild(grid);
      const bcs = [...new Set(sp.pushover.steps.map((r) => r[1]))].sort();
      const bcName = (b) => (b === 1 ? "free head" : b === 2 ? "fixed head" : `boundary ${b}`);
      const curve = (col) => align(bcs.map((b) => {
        const rows = sp.pushover.steps.filter((r) => r[1] === b);
        return sorted(rows.map((r) => r[2]), rows.map((r) => r[col]));
      }));
      const series = bcs.map((b, i) => ({ label: bcName(b), colour: PALETTE[i], points: true }));
      chart(grid, { id: "pushover-shear", title: "Pushover shear against pile-head deflection", xLabel: `Pile-head deflection (${U.length})`, yLabel: `Shear (${U.force})`, data: curve(5), series: series });
      chart(grid, { id: "pushover-moment", title: "Largest moment against pile-head deflection", xLabel: `Pile-head deflection (${U.length})`, yLabel: `Max moment (${U.moment})`, data: curve(4), series: series });
    }
    if (sp.buckling) {
      s.appendChild(el("h3", { text: "Buckling" }));
      s.appendChild(el("p", { text: `Buckling capacity ${fmt(sp.buckling.capacity)} ${U.force}.` }));
      if (sp.buckling.points.length) {
        const grid = el("div", { class: "grid" });
        s.appendChild(grid);
        const pts = sp.buckling.points;
        chart(grid, {
          id: "buckling", title: "Pile-head deflection against axial thrust", xLabel: `Axial thrust (${U.force})`, yLabel: `Pile-head deflection (${U.length})`,
          data: sorted(pts.map((r) => r[0]), pts.map((r) => r[1])), series: [{ label: "y top", colour: PALETTE[0], points: true }],
          markers: [{ scale: "x", value: sp.buckling.capacity, label: "buckling capacity", colour: "#d1432b" }],
        });
      }
    }
  }

  // ---- The page -----------------------------------------------------------------------------
  const head = el("header", {}, [
    el("h1", { text: `Lateral pile analysis: ${data.title}` }),
    el("p", { class: "sub", text: `Quorv report drawn from the plot file${data.run ? " and the results" : ""} of the run · ${U.system} units` }),
  ]);
  root.appendChild(head);
  if (!data.complete) {
    root.appendChild(el("p", { class: "warning", text: "The plot file ends before its last line: the run stopped early (see its report) or the file was cut. The page shows what the file holds." }));
  }
  if (run) {
    root.appendChild(el("p", { class: run.result > 0 ? "warning result" : "result", id: "run-result",
      text: `Result ${run.result}: ${run.resultLine}` }));
  }
  const nav = el("nav");
  root.appendChild(nav);
  overview();
  summary();
  warnings();
  lrfdVerdicts();
  responses();
  pyCurves();
  bending();
  special();
  for (const s of root.querySelectorAll("section")) {
    nav.appendChild(el("a", { href: `#${s.id}`, text: s.querySelector("h2").textContent }));
  }
  document.body.setAttribute("data-charts-ready", String(charts.length));
})();
