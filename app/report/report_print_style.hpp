#pragma once
// The printable report's presentation rules, written after its base style
// sheet so that they take precedence: tables sized to their content with the
// header repeated on every printed page, number cells right-aligned in
// tabular figures, the heat map's cells printed with their tints (browsers
// otherwise drop backgrounds in print), the charts, and the finding lists compact, a long one flowing in
// columns.

#include <string_view>

namespace tallyrise {

inline constexpr std::string_view kReportPresentationStyle =
    "table{width:auto}thead{display:table-header-group}tr,figure{break-inside:avoid}h2{break-after:avoid}"
    ".n{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}"
    // A month key or a cohort never breaks over two lines ("2026-/04").
    "td:first-child,th:first-child{white-space:nowrap}.cv{color:#475467;font-size:13px}"
    ".h0,.h1,.h2,.h3,.h4,svg{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    ".lg span{display:inline-block;padding:1px 6px;margin-left:4px;border:1px solid #eaecf0}"
    ".ch{margin:14px 0 4px}.ch svg{display:block;width:100%;max-width:720px;height:auto}"
    ".ch figcaption{color:#475467;font-size:12px}.ch text{font-size:11px;fill:#475467}"
    ".ch .lb{font-size:12px;font-weight:700;fill:#101828;paint-order:stroke;stroke:#fff;stroke-width:3px}"
    ".gr{stroke:#eaecf0}.z{stroke:#667085}.ar{fill:#dbe7fb}.ln{fill:none;stroke:#1d4ed8;stroke-width:2}"
    ".pt{fill:#1d4ed8}.mn{fill:#15803d}.mx{fill:url(#hx);stroke:#15803d;stroke-width:.6}"
    ".mc{fill:url(#hc);stroke:#b42318;stroke-width:.6}.mh{fill:#b42318}"
    ".gl{columns:3 200px;column-gap:18px}.g table{width:100%;font-size:12px}.g td,.g th{padding:1px 6px}";

}  // namespace tallyrise
