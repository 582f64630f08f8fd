#pragma once

#include <QApplication>
#include <memory>

// The toolkit on the user's display. When there is no usable display — none
// named, one that names no server, a platform that does not load — the
// program says so on one line of stderr and ends with status 1, where Qt
// would abort; what the toolkit says while it starts is otherwise kept.
// argc must outlive the application object, which keeps a reference to it.
std::unique_ptr<QApplication> OpenToolkit(int& argc, char** argv);
