#include "app/main_window.h"
#include "core/guarded_application.h"

int main(int argc, char* argv[])
{
    // The embedded browsers need contexts shared before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GuardedApplication app(argc, argv);
    TFrmmain window;
    window.show();
    return app.exec();
}
