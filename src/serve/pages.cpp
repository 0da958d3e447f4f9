/*
 * Turns a snapshot into what browsers receive: whole pages, the sections inside them, JSON, and
 * the text of an event. standingsHtml() writes the sections, one per report heading with a block
 * for each flight, and page() sets such sections into the main element between a head and the
 * scripts. In the browser LiveScript later replaces the content of that element, then calls
 * window.onStandings, which TvScript defines to restore its place. The class names, the data
 * attributes and the event name are therefore shared between the C++ code, the styles and the
 * scripts, and must change together. Snapshot texts are in code page 437 and are converted as they
 * are written out.
 */
#include "serve/pages.h"

#include <algorithm>
#include <array>

#include "render/html.h"
#include "serve/json_text.h"
#include "text/cp437.h"
#include "text/lines.h"

namespace brambleton::serve {
namespace {

using render::htmlEscape;
using render::htmlEscapeCp437;

// A text's CR LF and CR line ends as <br>, form feeds dropped.
std::string htmlLines(std::string_view cp437) {
    // The break goes before each line but the first, so "a", CR LF, "b" gives "a<br>b" with no
    // break at the end.
    std::string out;
    bool first = true;
    for (const std::string_view line : text::splitLines(cp437)) {
        if (!first) out += "<br>";
        first = false;
        out += htmlEscapeCp437(line);
    }
    return out;
}

// The report text as preformatted lines, for a report that comes without a table.
std::string preformatted(std::string_view cp437) {
    // The line feeds stay and break the lines inside the pre element. The filter runs before
    // escaping, on the raw code page 437 bytes.
    std::string plain;
    for (char c : cp437) {
        if (c != '\r' && c != '\f') plain += c;
    }
    return "<pre>" + htmlEscapeCp437(plain) + "</pre>";
}

// The box around the table scrolls sideways by itself on a narrow screen, so that a wide table
// does not widen the page.
void appendTable(std::string& out, const reports::Table& table) {
    out += "<div class=\"scroll\">";
    out += render::tableHtml(table);
    out += "</div>";
}

// Writes one flight's block in one of three forms: the table, the plain text when the report's
// table has no columns, or the refusal when there is no report. data-kind and data-flight together
// form the key by which TvScript finds the same report again after the sections are replaced, so
// the pair has to be unique within a page and stay the same from one snapshot to the next.
void appendStanding(std::string& out, const Standing& standing) {
    // Either the word "all" or a plain number, so it goes into the attribute without escaping.
    const std::string flight =
        standing.selection.isAllGolfers() ? "all" : std::to_string(standing.selection.flightNumber());
    out += "<div class=\"flight\" data-kind=\"" + htmlEscape(standing.kindName) + "\" data-flight=\"" + flight + "\">";
    out += "<h3>" + htmlEscapeCp437(standing.title) + "</h3>";
    if (const auto& report = standing.outcome.report) {
        if (report->table.columns.empty()) {
            out += preformatted(report->text);
        } else {
            appendTable(out, report->table);
        }
    } else {
        out += "<p class=\"refusal\">" + htmlLines(standing.outcome.refusal) + "</p>";
    }
    out += "</div>";
}

// The named page "wide" works with the class that standingsHtml() puts on a section with hole
// columns: such a section prints in landscape and in smaller type, the others on the default page.
// Printing also switches off the scrolling of .scroll and pre, since paper cannot scroll and the
// columns beyond the edge would be lost.
constexpr std::string_view Style =
    "<style>"
    "*{box-sizing:border-box}"
    "body{margin:0;padding:0.5rem;font-family:system-ui,sans-serif;font-size:16px;line-height:1.35;"
    "color:#111;background:#fff}"
    "h1{font-size:1.4rem;margin:0.25rem 0 0.5rem}"
    "h2{font-size:1.2rem;margin:1.25rem 0 0.25rem;border-bottom:2px solid #2a6b2a}"
    "h3{font-size:1rem;margin:0.75rem 0 0.25rem}"
    ".scroll{max-width:100%;overflow-x:auto}"
    "table{border-collapse:separate;border-spacing:0}"
    "th,td{padding:0.15rem 0.4rem;border-bottom:1px solid #ddd;text-align:left;white-space:nowrap;background:#fff}"
    "th{background:#eef4ee}"
    "td.n,th.n{text-align:right;font-variant-numeric:tabular-nums}"
    "pre{max-width:100%;overflow-x:auto;font-size:0.85rem}"
    ".refusal{color:#8a1c1c;overflow-wrap:anywhere}"
    ".failure{color:#fff;background:#8a1c1c;padding:0.5rem;overflow-wrap:anywhere}"
    // On paper: every column, the reports with hole columns on landscape pages.
    "@page{margin:12mm}@page wide{size:landscape}"
    "@media print{body{padding:0;font-size:10pt}.scroll,pre{overflow:visible}thead{display:table-header-group}"
    "tr{break-inside:avoid}th,td{padding:0.1em 0.4em;border-color:#888}section.wide{page:wide}"
    "section.wide table{font-size:9pt}}";

// One report at a time, in type that reads across a room: a wide report
// leaves its hole columns out rather than shrink, and one still too wide
// its Gross and Handicap ("tight").
constexpr std::string_view TvStyle =
    "<style>"
    "*{box-sizing:border-box}"
    "html,body{margin:0;height:100%;overflow:hidden;background:#0c2a0c;color:#fff;"
    "font-family:system-ui,sans-serif}"
    "body{padding:2vh 3vw;font-size:3.2vh}"
    "h1{font-size:5vh;margin:0 0 1vh}"
    "section>h2{display:none}"
    ".flight{display:none}"
    ".flight.shown{display:block}"
    "h3{font-size:4.2vh;margin:0 0 1vh;color:#ffd75e}"
    "table{border-collapse:collapse;width:100%}"
    "th,td{padding:0.1em 0.4em;text-align:left;border-bottom:1px solid #2f5f2f;white-space:nowrap}"
    "td.n,th.n{text-align:right;font-variant-numeric:tabular-nums}"
    "table .h,.tight table .o{display:none}"
    "table th,table td.t{white-space:nowrap}table td.g{white-space:normal}"
    "table .l,table .l~.r,table .g{position:static;width:auto;min-width:0;box-shadow:none}"
    "table tr.off{display:none}"
    ".page{position:absolute;top:2vh;right:3vw;font-size:3.2vh;color:#ffd75e}"
    "pre{font-size:2.6vh}"

    ".failure{background:#8a1c1c;padding:1vh}"
    "</style>";

// Writes everything up to the closing head tag. The tournament's name is converted and escaped,
// while title and style go in as they are and must be ready HTML. A tournament called "Spring Cup"
// gives the title "Spring Cup - Leaderboard"; without a name the dash is left out too. The refresh
// every 30 seconds sits in a noscript element because pages with scripts update themselves through
// LiveScript.
std::string pageHead(const Snapshot& snapshot, std::string_view title, std::string_view style) {
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<noscript><meta http-equiv=\"refresh\" content=\"30\"></noscript><title>";
    if (!snapshot.tournament.TournamentName.empty()) out += htmlEscapeCp437(snapshot.tournament.TournamentName) + " - ";
    out += title;
    out += "</title>";
    out += style;
    out += "<style>";
    out += render::TableLayoutCss;
    out += "</style>";
    out += "</head>";
    return out;
}

// Follows /events from the version this page shows. An event names a new
// version only; the page then fetches the sections (compressed, revalidated
// by their ETag) and replaces its own in place, the reader staying where they
// were. Events that come during a fetch make one more fetch after it.
constexpr std::string_view LiveScript =
    "<script>(function(){"
    "if(!window.EventSource||!window.fetch)return;"
    "var main=document.getElementById('standings');"
    "var es=new EventSource('/events?v='+main.getAttribute('data-version'));"
    "var latest=null,shown=null,busy=false,again=false;"
    "function update(){"
    "if(busy){again=true;return;}busy=true;again=false;"
    "fetch('/standings.html',{cache:'no-cache'})"
    ".then(function(r){if(!r.ok)throw new Error(r.status);return r.text();})"
    ".then(function(html){"
    "if(html!==shown){shown=html;var x=window.scrollX,y=window.scrollY;"
    "main.innerHTML=html;window.scrollTo(x,y);"
    "if(window.onStandings)window.onStandings();}"
    "main.setAttribute('data-version',latest);})"
    ".catch(function(){})"
    ".then(function(){busy=false;if(again)update();});}"
    "es.addEventListener('standings',function(e){latest=e.lastEventId;update();});"
    "})();</script>";

// Pages through the flights' reports, and through each report's rows, as
// many as fit on the screen, before the next one ("page 2 of 3"). Keeps the
// report and page on screen when new standings arrive.
constexpr std::string_view TvScript =
    "<script>(function(){"
    "var m=/[?&]every=([0-9]{1,4})(&|$)/.exec(location.search);"
    "var every=m?parseInt(m[1],10):15;if(!(every>=1&&every<=3600))every=15;"
    "var current=null,page=0,starts=[0];"
    "function slides(){return Array.prototype.slice.call(document.querySelectorAll('.flight'));}"
    "function key(s){return s.getAttribute('data-kind')+'/'+s.getAttribute('data-flight');}"
    "function rows(s){return Array.prototype.slice.call(s.querySelectorAll('tbody tr'));}"
    // The first row of each page: rows are taken while they end above the
    // screen's bottom edge, measured with every row shown.
    "function paginate(s){var r=rows(s);r.forEach(function(e){e.classList.remove('off');});"
    "var out=[0];if(!r.length)return out;"
    "var bottom=window.innerHeight-parseFloat(getComputedStyle(document.body).paddingBottom);"
    "var room=bottom-r[0].getBoundingClientRect().top,top=r[0].getBoundingClientRect().top;"
    "for(var i=1;i<r.length;i++){var b=r[i].getBoundingClientRect();"
    "if(b.bottom-top>room){out.push(i);top=b.top;}}"
    "return out;}"
    "function mark(s,text){var p=s.querySelector('.page');"
    "if(!p){p=document.createElement('div');p.className='page';s.appendChild(p);}"
    "p.textContent=text;}"
    "function show(i,p){var s=slides();if(!s.length)return;i=((i%s.length)+s.length)%s.length;"
    "s.forEach(function(e,j){e.classList.toggle('shown',j===i);});current=key(s[i]);"
    "s[i].classList.remove('tight');if(s[i].scrollWidth>s[i].clientWidth)s[i].classList.add('tight');"
    "starts=paginate(s[i]);page=Math.min(p,starts.length-1);"
    "var end=page+1<starts.length?starts[page+1]:Infinity;"
    "rows(s[i]).forEach(function(e,j){e.classList.toggle('off',j<starts[page]||j>=end);});"
    "mark(s[i],starts.length>1?'page '+(page+1)+' of '+starts.length:'');"
    "document.body.setAttribute('data-shown',current);document.body.setAttribute('data-page',String(page+1));}"
    "function index(){var s=slides();for(var i=0;i<s.length;i++){if(key(s[i])===current)return i;}return 0;}"
    "window.onStandings=function(){show(index(),page);};"
    "window.addEventListener('resize',function(){show(index(),page);});"
    "show(0,0);"
    "setInterval(function(){if(page+1<starts.length)show(index(),page+1);else show(index()+1,0);},every*1000);"
    "})();</script>";

// The scripts come after the main element because they run as soon as they are parsed and look up
// "standings" and the flights at once. An empty script adds nothing, and LiveScript goes into each
// page made here.
std::string page(const Snapshot& snapshot, std::string_view title, std::string_view style, std::string_view script) {
    std::string out = pageHead(snapshot, title, style);
    // LiveScript sends this number with its request for /events. It has to come from the same
    // snapshot as the sections below, or the page would claim to show a version it does not.
    out += "<body><main id=\"standings\" data-version=\"" + std::to_string(snapshot.version) + "\">";
    out += snapshot.standingsHtml();
    out += "</main>";
    out += script;
    out += LiveScript;
    out += "</body></html>\n";
    return out;
}

Json jsonStrings(const std::vector<std::string>& cells) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json strings = Json::array();
    // The JSON library expects UTF-8, so each cell is converted first.
    for (const std::string& cell : cells) strings.push_back(text::cp437ToUtf8(cell));
    return strings;
}

}  // namespace

// Goes through the standings once and opens a section whenever the heading changes. Standings that
// share a heading must therefore stand next to each other: a heading that came back later would
// open a second section. With no standings the result is just the title, and the failure if there
// is one.
std::string standingsHtml(const Snapshot& snapshot) {
    std::string out = "<h1>" + htmlEscapeCp437(snapshot.tournament.TournamentName) + "</h1>";
    // The failure is shown above the standings and does not replace them, so readers still see the
    // results the snapshot holds.
    if (!snapshot.readFailure.empty()) {
        out += "<p class=\"failure\" role=\"alert\">" + htmlLines(snapshot.readFailure) + "</p>";
    }
    // Empty as long as no section is open, which is what guards both places that write a closing
    // tag.
    std::string_view openHeading;
    for (const Standing& standing : snapshot.standings()) {
        if (standing.heading != openHeading) {
            if (!openHeading.empty()) out += "</section>";
            openHeading = standing.heading;
            // The class belongs in the opening tag, before the section's flights are written, so
            // the standings are searched ahead. One report with hole columns makes the whole
            // section wide, and refused ones do not count.
            const bool wide =
                std::any_of(snapshot.standings().begin(), snapshot.standings().end(), [&](const Standing& s) {
                    return s.heading == standing.heading && s.outcome.report &&
                           render::hasHoleColumns(s.outcome.report->table);
                });
            // The std::string comes first because two string literals cannot be joined with +.
            out += std::string("<section class=\"report") + (wide ? " wide" : "") + "\" id=\"" +
                   htmlEscape(standing.kindName) + "\"><h2>" + htmlEscape(standing.heading) + "</h2>";
        }
        appendStanding(out, standing);
    }
    if (!openHeading.empty()) out += "</section>";
    return out;
}

// With no script of its own this page leaves window.onStandings undefined, and LiveScript then
// skips that call and only restores the scroll position.
std::string indexPage(const Snapshot& snapshot) { return page(snapshot, "Leaderboard", Style, {}); }

// TvScript shows one flight at a time and reads its pace from the page's query: every=30 turns the
// page each 30 seconds, while a missing value, 0 or 9999 falls back to 15, as only 1 to 3600 is
// taken.
std::string tvPage(const Snapshot& snapshot) { return page(snapshot, "Leaderboard", TvStyle, TvScript); }

// Gives each standing the same six keys whatever its outcome, so a reader need not test for
// missing ones. A refused report has empty columns and rows and its refusal as text; a report that
// was made has null there. One that is only text also has empty columns, so the refusal is what
// tells the two apart.
std::string standingsJson(const Snapshot& snapshot) {
    Json reports = Json::array();
    for (const Standing& standing : snapshot.standings()) {
        // Stands in for the table of a refused report, so the code below needs no second path. It
        // is static because table is a reference to it.
        static const reports::Table NoTable;
        const reports::Table& table = standing.outcome.report ? standing.outcome.report->table : NoTable;
        Json rows = Json::array();
        for (const auto& row : table.rows) rows.push_back(jsonStrings(row));
        Json report;
        report["kind"] = std::string(standing.kindName);
        // A default Json is null, which here means all golfers; otherwise the flight is a number
        // and not a string.
        report["flight"] = standing.selection.isAllGolfers() ? Json() : Json(standing.selection.flightNumber());
        report["title"] = text::cp437ToUtf8(standing.title);
        report["columns"] = jsonStrings(table.columns);
        report["rows"] = std::move(rows);
        report["refusal"] = standing.outcome.report ? Json() : Json(text::cp437ToUtf8(standing.outcome.refusal));
        reports.push_back(std::move(report));
    }
    // Json keeps its keys in the order they are set, so moving these lines would change the text
    // sent.
    Json document;
    document["version"] = snapshot.version;
    document["tournament"] = text::cp437ToUtf8(snapshot.tournament.TournamentName);
    document["reports"] = std::move(reports);
    return jsonText(document) + "\n";
}

// The browser hands the id to LiveScript as lastEventId, and the event name must be the one the
// script listens for. With id 7 and data "x" the lines are "id: 7", "event: standings", "data: x"
// and an empty one.
std::string serverSentEvent(std::uint64_t id, std::string_view data) {
    std::string out = "id: " + std::to_string(id) + "\nevent: standings\n";
    // A line end closes a field in this format, so each line of the data needs its own "data: "
    // prefix.
    for (const std::string_view line : text::splitLines(data)) {
        out += "data: ";
        out += line;
        out += '\n';
    }
    // The empty line ends the event; until it arrives the browser holds the event back.
    out += '\n';
    return out;
}

}  // namespace brambleton::serve
