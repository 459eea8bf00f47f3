// local-http-server: serves a promotion list of two local pages per kind (or never answers),
// for the start-up benchmark and for trying the promotion panel by hand.
//   local-http-server [--port N] [--flags 11] [--seconds 3] [--silent]
#include "local_http_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

QByteArray page(const QString& title, const char* colour)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "</head><body style=\"margin:0;background:%2;font:bold 28px sans-serif;"
                          "color:white;display:flex;align-items:center;justify-content:center;"
                          "height:100vh\">%1</body></html>")
        .arg(title, QLatin1String(colour))
        .toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption port("port", "Port on 127.0.0.1 (0: any free one).", "N", "0");
    const QCommandLineOption flags("flags", "Body of the flag file.", "FLAGS", "11");
    const QCommandLineOption seconds("seconds", "Display time of every page.", "S", "3");
    const QCommandLineOption silent("silent", "Accept connections and never answer.");
    parser.addOptions({port, flags, seconds, silent});
    parser.process(app);

    LocalHttpServer server(parser.value(port).toUShort());
    if (!server.isListening()) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << parser.value(port) << '\n';
        return 1;
    }
    server.setSilent(parser.isSet(silent));
    const QString base = server.base().toString();
    const QString time = parser.value(seconds);
    QStringList list;
    const struct
    {
        const char* kind;
        const char* name;
        const char* title;
        const char* colour;
    } pages[] = {
        {"1", "banner-1", "Banner page 1", "#b03a2e"},
        {"0", "centre-1", "Centre page 1", "#1f618d"},
        {"1", "banner-2", "Banner page 2", "#7d6608"},
        {"0", "centre-2", "Centre page 2", "#1e8449"},
    };
    for (const auto& p : pages) {
        const QString path = QStringLiteral("/page/") + QLatin1String(p.name);
        server.serve(path, page(QLatin1String(p.title), p.colour));
        list << QStringLiteral("%1>%2>%3%4").arg(QLatin1String(p.kind), time, base, path);
    }
    server.serve(QStringLiteral("/Chinese/CPC/loginfo.html"), list.join("\r\n").toLatin1());
    server.serve(QStringLiteral("/Chinese/SysInfo/logFlagqtkb.htm"),
                 parser.value(flags).toLatin1());

    QTextStream(stdout) << base << Qt::endl;
    return app.exec();
}
