#pragma once

class QWidget;

// Brings every layout inside a widget that has not been shown yet up to date, the innermost first,
// so that each knows the sizes its parts ask for after what changed while the widget was hidden
// (texts set, parts hidden). Without it the first show lays a window out with the sizes its parts
// asked for when they were made, then once more (and paints it once more) when the parts tell
// their new sizes. Hidden widgets take their place without being told (no resize events), so
// nothing is laid out twice here.
void UpdateLayoutsBeforeShow(QWidget &widget);
