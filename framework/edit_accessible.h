#pragma once

class QAccessibleInterface;
class QPlainTextEdit;

// What assistive technology reads of an edit: the text as it shows, less
// the layer's own marks, with offsets, selection and caret counted in that
// text. The toolkit's own interface would read the marks out as characters.
QAccessibleInterface* CreateEditAccessible(QPlainTextEdit* edit);
