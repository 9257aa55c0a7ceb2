// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#include "HelpOnHelp.h"

QString helpOnHelpPage()
{
    // The raw string ends at the first closing parenthesis followed directly by a double quote, so
    // the page text must never hold that pair. Quotes and line breaks elsewhere need no escapes.
    return QStringLiteral(R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Using Help</title></head>
<body>
<h1>Using Help</h1>
<p>The help window shows a program's help one topic at a time. It stays open beside the
program, so you can read while you work; asking for help again brings it to the front.</p>
<h2>Finding a topic</h2>
<ul>
<li><b>Contents</b> lists the topics by chapter. Click a title, or move to it with the arrow
keys and press Enter, to read it. The title of the topic you are reading is marked.</li>
<li><b>Index</b> lists the keywords of the help in alphabetical order. Type the first letters
of what you are looking for in <b>Look for</b>: the list narrows to the keywords that match
as you type. Press the Up and Down arrows to move through the list and Enter to read the
topic of the chosen keyword; double-clicking a keyword does the same.</li>
<li>Underlined words in a topic are links to other topics: click one, or press Tab until it
is selected and then Enter.</li>
</ul>
<h2>Moving between topics</h2>
<ul>
<li><b>Back</b> (Alt+Left) returns to the topic you read before.</li>
<li><b>Forward</b> (Alt+Right) goes forward again after Back.</li>
<li><b>Alt+C</b> shows the contents, <b>Alt+I</b> the index and <b>Alt+L</b> takes you to
its <b>Look for</b> field.</li>
<li><b>Tab</b> and <b>Shift+Tab</b> move through the parts of the window and the links of a
topic.</li>
</ul>
<h2>Closing</h2>
<p>Close the help window with its close box or <b>Escape</b>. The program goes on as
before; its help opens again whenever you ask for it.</p>
</body>
</html>
)");
}
