#pragma once

namespace platform {

/// How a page looks where it says nothing itself: the theme's ink, for its cream paper.
constexpr const char* defaultWebStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, hr, center, address, form, figure,
figcaption, article, aside, footer, header, main, nav, section { display: block }
head, link, meta, script, style, template, title, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative; color: #12191b }
body { margin: 12px 16px; line-height: 1.4 }
p, ul, ol, dl, blockquote, pre, figure { margin-top: 0.7em; margin-bottom: 0.7em }
h1, h2, h3, h4, h5, h6 { font-weight: bold; line-height: 1.2; margin: 0.8em 0 0.4em }
h1, h2, h3 { font-family: "League Spartan" }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.25em }
b, strong, th, dt { font-weight: bold }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub }
sup { vertical-align: super }
code, kbd, pre, tt { font-family: monospace }
pre { white-space: pre }
a[href] { color: #256b65; text-decoration: underline }
center, caption, th { text-align: center }
br { display: inline-block }
img { display: inline-block }
hr { margin: 1em 0; border-top: 1px solid #a3ada6 }
blockquote { padding-left: 10px; border-left: 2px solid #e0a63a }
ul, ol, dd { padding-left: 22px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 2px 4px; vertical-align: middle }
)";

} // namespace platform
