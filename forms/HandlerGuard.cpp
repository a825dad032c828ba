// forms/HandlerGuard.cpp - one catch for every handler.
#include "forms/HandlerGuard.h"

#include "core/DateCodec.h"
#include "core/NotSaved.h"
#include "forms/MessageBox.h"
#include "platform/db/DbError.h"

#include <cstdio>
#include <exception>

namespace caelivo {
namespace {

int depth = 0;

class Depth {
public:
    Depth() { ++depth; }
    ~Depth() { --depth; }
};

// The message box needs the phrase table; when even that fails, the text
// goes to standard error rather than through Qt.
void tell(const QString& text)
{
    try {
        ShowInformation(text);
    } catch (const std::exception&) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
}

}  // namespace

bool HandlerRunning()
{
    return depth > 0;
}

void RunHandler(const std::function<void()>& handler)
{
    {
        const Depth running;
        try {
            handler();
        } catch (const SilentAbort&) {
        } catch (const ChangeNotSaved&) {
        } catch (const DbError& e) {
            tell(e.message());
        } catch (const std::exception& e) {
            tell(QString::fromLocal8Bit(e.what()));
        }
    }
    if (depth == 0 && AfterHandler) AfterHandler();
}

}  // namespace caelivo
