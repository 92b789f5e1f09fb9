/*
 * Turns a command line into one of three jobs: setting up, adding an account or serving.
 * `RunLocalServerCommand` parses and checks the words, then `Run` loads the secrets, opens the
 * database and hands over to the command's own function. Setup completes the settings file first,
 * because the secrets are then loaded from it as for the other commands. Failures travel up as
 * exceptions and become a line on standard error and a failing exit code.
 */
#include "localserver/cli/Commands.h"

#include "localserver/cli/Terminal.h"
#include "localserver/http/LocalServer.h"
#include "localserver/store/Accounts.h"
#include "model/messages/LocalServerOutput.h"
#include "platform/system/Files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <iostream>

namespace Dravik::VelantoConnect {

namespace {

// Used only when setup runs with nobody at the terminal and without `--mail`.
constexpr auto FirstAccountMail = "admin@localhost";
constexpr int GeneratedPasswordLength = 16;

constexpr auto Description = R"(The account server and the data server of Velanto Connect in one program.

Commands:
  setup      Makes the settings file and the first account, where they are missing.
  add-user   Makes an account. The password is read from standard input.
  serve      Answers requests until it is stopped.)";

QString DefaultPath(QStandardPaths::StandardLocation location, const QString& name)
{
    return QStandardPaths::writableLocation(location) + "/Dravik/velanto/" + name;
}

// The options of all commands are declared together, so `setup --port 99999` is accepted: a number
// is checked only when the command that uses it reads it.
void DeclareOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(Description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", "setup, add-user or serve");
    parser.addOptions({
        {"config", "The settings file that the application uses too.", "file",
         DefaultPath(QStandardPaths::GenericConfigLocation, "settings.json")},
        {"database", "The SQLite file.", "file",
         DefaultPath(QStandardPaths::GenericDataLocation, "localserver.sqlite")},
        {"host", "serve: the address to listen on (127.0.0.1).", "address", "127.0.0.1"},
        {"port", "serve: the port (8470); 0 takes a free one.", "number", "8470"},
        {"public-address", "serve: the address that clients use, behind a proxy.", "url"},
        {"wfs-timeout", "serve: how long a WFS service may take (60).", "seconds", "60"},
        {"answer-memory", "serve: the memory that answers being built or sent may take together (512).",
         "MiB", "512"},
        {"mail", "add-user: the e-mail address to sign in with.", "address"},
        {"name", "add-user: the first name.", "text"},
        {"surname", "add-user: the surname.", "text"},
        {"company", "add-user: the organisation.", "text"},
        {"team", "add-user: the team's number (1); 0 for no team.", "number", "1"},
    });
}

// `toUShort` sets the range for every numeric option, the team and the time-out included: "70000",
// "-1" and an empty text are all refused.
int NumberOption(const QCommandLineParser& options, const QString& name)
{
    bool isNumber = false;
    const int number = options.value(name).toUShort(&isNumber);
    if (!isNumber)
        throw std::runtime_error("--" + name.toStdString() + " needs a number from 0 to 65535.");
    return number;
}

// Gives the path back unchanged, so that it can wrap the argument of whatever opens the file.
// Folders that exist already are no error.
QString WithFolderMade(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QJsonObject ReadSettingsObject(const QString& path)
{
    QString error;
    const auto text = ReadWholeFile(path, &error);
    QJsonParseError parseError{};
    // A file that could not be read is replaced by "{", which is not valid JSON, so both kinds of
    // failure reach the same throw; `text` then tells which message fits.
    const QJsonDocument document = QJsonDocument::fromJson(text.value_or("{"), &parseError);
    if (!document.isObject())
        throw std::runtime_error(
            ("Cannot use " + path + ": " + (text ? parseError.errorString() : error)).toStdString());
    return document.object();
}

/// Gives the settings file a token and a salt where it lacks them. The user may have begun the file with keys
/// of their own, such as tile services; those stay.
void CompleteSettingsFile(const QString& path)
{
    // A file that exists but cannot be read or parsed makes setup fail here, before anything is
    // written over it.
    const bool exists = QFileInfo::exists(path);
    QJsonObject settings = exists ? ReadSettingsObject(path) : QJsonObject();
    const DeploymentSecrets generated = DeploymentSecrets::Generate();
    bool isChanged = false;
    for (const auto& [key, value] :
         {std::pair{"RuneToken", generated.RuneToken}, {"LoginSalt", generated.LoginSalt}}) {
        // A missing key, an empty text and a value that is not a text all read as empty here and
        // are filled in. A value that is present stays, so setup can be run again without changing
        // the secrets.
        if (settings.value(key).toString().isEmpty()) {
            settings[key] = value;
            isChanged = true;
        }
    }
    // A complete file is not rewritten, so its layout and permissions stay as they are.
    if (!isChanged)
        return;

    QString error;
    const QByteArray text = QJsonDocument(settings).toJson(QJsonDocument::Indented);
    // A file that the user made may be readable by others, and a rewrite keeps its permissions.
    if (!WriteFileSafely(WithFolderMade(path), text, &error)
        || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error(("Cannot write " + path + ": " + error).toStdString());
    PrintLine((exists ? "Added the token and the salt to the settings file " : "Made the settings file ")
              + path);
}

// Leaves the password unset, as there is no option for it; `AddUser` asks for it instead.
NewAccount AccountFrom(const QCommandLineParser& options)
{
    return {.Mail = options.value("mail"),
            .Name = options.value("name"),
            .Surname = options.value("surname"),
            .Company = options.value("company"),
            .Team = NumberOption(options, "team")};
}

void AddUser(Database& database, Accounts& accounts, NewAccount account)
{
    // Only a person is asked again. Without one, an empty address goes on to `Accounts::Add`,
    // since asking would take the line meant for the password.
    while (account.Mail.isEmpty() && IsInteractive())
        account.Mail = AskLine("E-mail: ").trimmed();
    // A password that is already set, as by `AddFirstUser`, means that standard input is not read
    // at all.
    if (account.Password.isEmpty())
        account.Password = AskNewPassword();
    // All questions are answered before the transaction starts, so the database is not held while
    // someone types.
    const int id = database.InTransaction([&] { return accounts.Add(account); });
    PrintLine(
        QString("%1%2 (user %3).").arg(LocalServerOutput::MadeAccount, account.Mail, QString::number(id)));
}

// Does nothing once there is an account, which lets setup be repeated. With nobody at the terminal
// it makes up the password and prints it after the account has been stored, so a failed `Add`
// prints none.
void AddFirstUser(Database& database, Accounts& accounts, NewAccount account)
{
    if (!accounts.IsEmpty())
        return;
    if (IsInteractive()) {
        PrintLine("Choose the account that you will sign in with.");
        AddUser(database, accounts, account);
        return;
    }
    if (account.Mail.isEmpty())
        account.Mail = FirstAccountMail;
    account.Password = RandomText(GeneratedPasswordLength);
    AddUser(database, accounts, account);
    PrintLine(LocalServerOutput::MadePassword + account.Password);
}

void Serve(Database& database, const DeploymentSecrets& secrets, const QCommandLineParser& options)
{
    // The memory option is widened to `qint64` before the shift: 512 becomes 536,870,912 bytes,
    // and values from 2048 up would no longer fit an `int`.
    const ListenOptions listen{.Host = options.value("host"),
                               .Port = NumberOption(options, "port"),
                               .PublicAddress = options.value("public-address"),
                               .WfsTimeoutSeconds = NumberOption(options, "wfs-timeout"),
                               .AnswerBudgetBytes = qint64{NumberOption(options, "answer-memory")} << 20};
    // The port printed is the one handed to the callback, because `listen.Port` stays 0 when a
    // free port was asked for.
    ServeHttp(database, secrets, listen, [&](int port) {
        PrintLine(QString("%1http://%2:%3").arg(LocalServerOutput::Listening, listen.Host).arg(port));
    });
}

void Run(const QString& command, const QCommandLineParser& options)
{
    const QString settingsPath = options.value("config");
    if (command == "setup")
        CompleteSettingsFile(settingsPath);

    // Must come after `CompleteSettingsFile`, which may only just have made the file. The secrets
    // and the database are declared before `accounts` and so outlive it.
    const DeploymentSecrets secrets = DeploymentSecrets::Load(settingsPath);
    Database database(WithFolderMade(options.value("database")));
    Accounts accounts(database, secrets);
    if (command == "setup")
        AddFirstUser(database, accounts, AccountFrom(options));
    else if (command == "add-user")
        AddUser(database, accounts, AccountFrom(options));
    else
        Serve(database, secrets, options);
}

} // namespace

int RunLocalServerCommand(const QStringList& arguments)
{
    QCommandLineParser options;
    DeclareOptions(options);
    // Ends the process itself for `--help`, `--version` and options it does not know, so the code
    // below sees only a well-formed command line.
    options.process(arguments);

    // Joining all the words makes a surplus one an error: "serve now" is not among the known
    // commands.
    const QString command = options.positionalArguments().join(' ');
    if (command.isEmpty())
        options.showHelp(EXIT_FAILURE);
    if (!QStringList{"setup", "add-user", "serve"}.contains(command)) {
        std::cerr << "velanto-localserver: Unknown command '" << command.toStdString()
                  << "'; the commands are setup, add-user and serve." << std::endl;
        return EXIT_FAILURE;
    }

    try {
        Run(command, options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}

} // namespace Dravik::VelantoConnect
