#include "report/report_charts_svg.hpp"

#include <algorithm>
#include <charconv>

#include "report/report_html.hpp"

namespace tallyrise {
namespace {

// The drawing area in SVG units; the figure scales it to the page width.
constexpr double kWidth = 720, kHeight = 230;
constexpr double kLeft = 60, kRight = 16, kBottom = 24;
constexpr double kMrrTop = 22;       // room for the latest point's label
constexpr double kMovementTop = 30;  // room for the legend
// A month label is about 45 units wide at the chart's type size.
constexpr double kMonthLabelWidth = 62;

// A coordinate with one decimal: enough for print, short in the file.
void appendNumber(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    std::string_view text(buffer, std::size_t(result.ptr - buffer));
    if (text.size() > 2 && text.substr(text.size() - 2) == ".0") text.remove_suffix(2);
    if (text == "-0") text = "0";
    out += text;
}

void appendAttribute(std::string& out, std::string_view name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, value);
    out += '"';
}

// Maps months to horizontal band centres and money to heights for one chart.
struct Plot {
    double top;
    const MoneyAxis& axis;
    std::size_t months;

    double bandWidth() const { return (kWidth - kLeft - kRight) / double(months); }
    double x(std::size_t month) const { return kLeft + (double(month) + 0.5) * bandWidth(); }
    double y(double value) const {
        const double bottom = kHeight - kBottom;
        return bottom - (value - axis.low) / (axis.high - axis.low) * (bottom - top);
    }
};

void appendSvgStart(std::string& out, std::string_view id, const std::string& description) {
    out += "<figure class=\"ch\"><svg viewBox=\"0 0 720 230\" role=\"img\" aria-labelledby=\"";
    out += id;
    out += "\"><title id=\"";
    out += id;
    out += "\">";
    out += htmlEscape(description);
    out += "</title>";
}

// Grey hatching over a month that is not over yet. Written only into charts
// that have one, with its colours on the elements, so a report without a
// partial month is unchanged.
constexpr std::string_view kPartialPattern =
    "<defs><pattern id=\"hp\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
    "patternTransform=\"rotate(45)\"><rect width=\"2\" height=\"6\" fill=\"#98a2b3\" "
    "fill-opacity=\".45\"/></pattern></defs>";

// The caption comes as HTML.
void appendSvgEnd(std::string& out, const std::string& caption, const ReportCharts& charts,
                  const ReportLanguage& lang) {
    out += "</svg><figcaption>";
    out += caption;
    // The legend entry of the hatched month.
    if (charts.latestPartial) {
        out += " <span aria-hidden=\"true\" style=\"display:inline-block;width:12px;height:12px;"
               "vertical-align:-1px;border:1px solid #98a2b3;-webkit-print-color-adjust:exact;"
               "print-color-adjust:exact;background:repeating-linear-gradient(45deg,#98a2b3 0 2px,#fff 2px 5px)\">"
               "</span> ";
        out += lang.html("Hatched: {month}, not over yet", {{"month", charts.latest().month}});
    }
    out += "</figcaption></figure>";
}

void appendText(std::string& out, double x, double y, std::string_view anchor, std::string_view cssClass,
                const std::string& text) {
    out += "<text";
    appendAttribute(out, "x", x);
    appendAttribute(out, "y", y);
    if (!anchor.empty()) {
        out += " text-anchor=\"";
        out += anchor;
        out += '"';
    }
    if (!cssClass.empty()) {
        out += " class=\"";
        out += cssClass;
        out += '"';
    }
    out += '>';
    out += htmlEscape(text);
    out += "</text>";
}

void appendHorizontalLine(std::string& out, double y, std::string_view cssClass) {
    out += "<path class=\"";
    out += cssClass;
    out += "\" d=\"M";
    appendNumber(out, kLeft);
    out += ' ';
    appendNumber(out, y);
    out += 'H';
    appendNumber(out, kWidth - kRight);
    out += "\"/>";
}

// Grid lines with their money labels, the zero line drawn darker.
void appendMoneyAxis(std::string& out, const Plot& plot) {
    for (const AxisTick& tick : plot.axis.ticks) {
        const double y = plot.y(tick.value);
        appendHorizontalLine(out, y, tick.value == 0 ? "z" : "gr");
        appendText(out, kLeft - 6, y + 4, "end", "", tick.label);
    }
}

// The latest month's band hatched, from the plot's top to its bottom. The
// MRR chart, which comes first, defines the hatching for both.
void appendPartialBand(std::string& out, const Plot& plot, const ReportCharts& charts) {
    if (!charts.latestPartial) return;
    out += "<rect fill=\"url(#hp)\"";
    appendAttribute(out, "x", plot.x(charts.months.size() - 1) - plot.bandWidth() / 2);
    appendAttribute(out, "y", plot.top);
    appendAttribute(out, "width", plot.bandWidth());
    appendAttribute(out, "height", kHeight - kBottom - plot.top);
    out += "/>";
}

void appendMonthAxis(std::string& out, const Plot& plot, const std::vector<ChartMonth>& months) {
    const auto fitting = std::size_t((kWidth - kLeft - kRight) / kMonthLabelWidth);
    for (const std::size_t at : monthLabelPositions(months.size(), fitting))
        appendText(out, plot.x(at), kHeight - 6, "middle", "", months[at].month);
}

// "2026-01 to 2026-06 (the latest 24 of 30 months)": as plain text for the
// SVG's title, or as HTML for the caption.
std::string monthSpan(const ReportCharts& charts, const ReportLanguage& lang, bool html = false) {
    const auto write = [&](std::string_view text, std::initializer_list<TextArg> args) {
        return html ? lang.html(text, args) : lang.fill(text, args);
    };
    std::string span = html ? lang.htmlValue(charts.months.front().month) : charts.months.front().month;
    if (charts.months.size() > 1)
        span = write("{from} to {to}", {{"from", charts.months.front().month}, {"to", charts.latest().month}});
    if (charts.totalMonths > charts.months.size())
        span = write("{span} (the latest {n} of {total} months)",
                     {{"span", span, true}, {"n", lang.count(charts.months.size())}, {"total", lang.count(charts.totalMonths)}});
    return span;
}

void appendMrrChart(std::string& out, const ReportCharts& charts, const ReportLanguage& lang) {
    const Plot plot{kMrrTop, charts.mrrAxis, charts.months.size()};
    const ChartMonth& latest = charts.latest();
    const std::string span = monthSpan(charts, lang);
    const std::string latestMrr = lang.cell(Cell::money(latest.mrr));
    appendSvgStart(out, "mrr-chart",
                   lang.fill(charts.latestPartial ? "MRR by month, {span}; latest {mrr} in {month}, not over yet"
                                                  : "MRR by month, {span}; latest {mrr} in {month}",
                             {{"span", span}, {"mrr", latestMrr}, {"month", latest.month}}));
    if (charts.latestPartial) out += kPartialPattern;
    appendMoneyAxis(out, plot);
    appendPartialBand(out, plot, charts);

    // The area under the line down to zero, then the line over it; a month
    // not over yet is reached by a dashed segment instead.
    const bool dashedEnd = charts.latestPartial && charts.months.size() > 1;
    const std::size_t solidPoints = charts.months.size() - (dashedEnd ? 1 : 0);
    std::string line, area;
    for (std::size_t at = 0; at < charts.months.size(); ++at) {
        std::string point(1, at == 0 ? 'M' : 'L');
        appendNumber(point, plot.x(at));
        point += ' ';
        appendNumber(point, plot.y(charts.months[at].mrr));
        area += point;
        if (at < solidPoints) line += point;
    }
    out += "<path class=\"ar\" d=\"";
    out += area;
    out += 'L';
    appendNumber(out, plot.x(charts.months.size() - 1));
    out += ' ';
    appendNumber(out, plot.y(0));
    out += 'L';
    appendNumber(out, plot.x(0));
    out += ' ';
    appendNumber(out, plot.y(0));
    out += "Z\"/><path class=\"ln\" d=\"";
    out += line;
    out += "\"/>";
    if (dashedEnd) {
        out += "<path class=\"ln\" stroke-dasharray=\"5 4\" d=\"M";
        appendNumber(out, plot.x(solidPoints - 1));
        out += ' ';
        appendNumber(out, plot.y(charts.months[solidPoints - 1].mrr));
        out += 'L';
        appendNumber(out, plot.x(solidPoints));
        out += ' ';
        appendNumber(out, plot.y(latest.mrr));
        out += "\"/>";
    }

    const double x = plot.x(charts.months.size() - 1), y = plot.y(latest.mrr);
    out += "<circle class=\"pt\"";
    appendAttribute(out, "cx", x);
    appendAttribute(out, "cy", y);
    out += " r=\"3.5\"/>";
    appendText(out, x, std::max(y - 8, 12.0), "end", "lb", latestMrr);

    appendMonthAxis(out, plot, charts.months);
    appendSvgEnd(out, lang.html("MRR by month, {span}", {{"span", monthSpan(charts, lang, true), true}}), charts, lang);
}

// The movement parts, stacked from zero outwards: new then expansion above,
// contraction then churned below.
struct MovementPart {
    std::string_view name;
    std::string_view fill;  // a CSS class: solid or hatched
    double ChartMonth::*amount;
    bool below;
};

constexpr MovementPart kMovementParts[] = {
    {"New", "mn", &ChartMonth::newMrr, false},
    {"Expansion", "mx", &ChartMonth::expansion, false},
    {"Contraction", "mc", &ChartMonth::contraction, true},
    {"Churned", "mh", &ChartMonth::churned, true},
};

// Hatching for expansion and contraction: the solid parts' colours in thin
// diagonal stripes, leaning opposite ways.
constexpr std::string_view kMovementPatterns =
    "<defs><pattern id=\"hx\" width=\"5\" height=\"5\" patternUnits=\"userSpaceOnUse\" "
    "patternTransform=\"rotate(45)\"><rect width=\"5\" height=\"5\" fill=\"#fff\"/>"
    "<rect width=\"2.5\" height=\"5\" fill=\"#15803d\"/></pattern>"
    "<pattern id=\"hc\" width=\"5\" height=\"5\" patternUnits=\"userSpaceOnUse\" "
    "patternTransform=\"rotate(-45)\"><rect width=\"5\" height=\"5\" fill=\"#fff\"/>"
    "<rect width=\"2.5\" height=\"5\" fill=\"#b42318\"/></pattern></defs>";

void appendRect(std::string& out, std::string_view cssClass, double x, double y, double width, double height) {
    out += "<rect class=\"";
    out += cssClass;
    out += '"';
    appendAttribute(out, "x", x);
    appendAttribute(out, "y", y);
    appendAttribute(out, "width", width);
    appendAttribute(out, "height", height);
    out += "/>";
}

// Characters rather than bytes, for the width a label takes.
std::size_t characterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void appendMovementLegend(std::string& out, const ReportLanguage& lang) {
    double x = kLeft;
    for (const MovementPart& part : kMovementParts) {
        appendRect(out, part.fill, x, 4, 12, 12);
        const std::string label =
            lang.fill(part.below ? "{part} (below zero)" : "{part} (above zero)", {{"part", lang.text(part.name)}});
        appendText(out, x + 17, 14, "", "", label);
        x += 26 + 6.2 * double(characterCount(label));
    }
}

void appendMovementChart(std::string& out, const ReportCharts& charts, const ReportLanguage& lang) {
    const Plot plot{kMovementTop, charts.movementAxis, charts.months.size()};
    const std::string span = monthSpan(charts, lang);
    appendSvgStart(out, "movement-chart",
                   lang.fill(charts.latestPartial
                                 ? "New, expansion, contraction and churned MRR by month, {span}; {month} not over yet"
                                 : "New, expansion, contraction and churned MRR by month, {span}",
                             {{"span", span}, {"month", charts.latest().month}}));
    out += kMovementPatterns;
    appendMoneyAxis(out, plot);
    appendPartialBand(out, plot, charts);

    const double barWidth = std::max(plot.bandWidth() * 0.7, 0.5);
    for (std::size_t at = 0; at < charts.months.size(); ++at) {
        const double left = plot.x(at) - barWidth / 2;
        double above = 0, below = 0;
        for (const MovementPart& part : kMovementParts) {
            const double amount = charts.months[at].*part.amount;
            if (amount <= 0) continue;
            double& edge = part.below ? below : above;
            const double from = edge, to = part.below ? edge - amount : edge + amount;
            edge = to;
            const double top = plot.y(std::max(from, to)), bottom = plot.y(std::min(from, to));
            appendRect(out, part.fill, left, top, barWidth, std::max(bottom - top, 0.3));
        }
    }
    appendHorizontalLine(out, plot.y(0), "z");
    appendMovementLegend(out, lang);
    appendMonthAxis(out, plot, charts.months);
    appendSvgEnd(out, lang.html("MRR movement by month, {span}", {{"span", monthSpan(charts, lang, true), true}}), charts,
                 lang);
}

}  // namespace

void appendChartsSvg(std::string& out, const ReportCharts& charts, const ReportLanguage& lang) {
    appendMrrChart(out, charts, lang);
    appendMovementChart(out, charts, lang);
}

}  // namespace tallyrise
