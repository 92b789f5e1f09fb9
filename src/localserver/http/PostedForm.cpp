/*
 * Reads a posted body once, in the constructor, into two maps: fields held in memory and devices
 * for the parts to be streamed. The content type picks one of two readers, and a false from either
 * becomes a refusal. Streamed parts are then rewound or, where they came URL-encoded, wrapped in a
 * buffer, so File serves both alike.
 */
#include "localserver/http/PostedForm.h"

#include "localserver/Refusal.h"

#include <QBuffer>
#include <QByteArrayList>
#include <QDir>
#include <QTemporaryFile>

namespace Dravik::VelantoConnect {

namespace {

httplib::ContentReceiver AppendingTo(QByteArray*& target)
{
    return [&target](const char* data, std::size_t size) {
        target->append(data, static_cast<qsizetype>(size));
        return true;
    };
}

QByteArray Unescaped(QByteArray text)
{
    // The plus becomes a space before decoding, so that an encoded plus survives: a+b%2Bc gives "a
    // b+c".
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

PostedForm::PostedForm(const httplib::Request& request, const httplib::ContentReader& body,
                       const std::set<QByteArray>& streamed, const QString& folder,
                       const StreamCheck& beforeStreamed)
{
    if (!(request.is_multipart_form_data() ? ReadMultipart(body, streamed, folder, beforeStreamed)
                                           : ReadUrlEncoded(body)))
        throw Refusal(Refusal::Malformed, "The form could not be read.");
    for (const auto& [name, file] : m_files) {
        if (!file->reset())
            throw std::runtime_error("A posted file could not be read back.");
    }
    // A field that came URL-encoded is read from memory like a streamed one.
    for (const QByteArray& name : streamed) {
        if (const auto part = m_parts.find(name); part != m_parts.end() && !m_files.contains(name)) {
            auto buffer = std::make_shared<QBuffer>();
            buffer->setData(part->second);
            buffer->open(QIODevice::ReadOnly);
            m_files[name] = std::move(buffer);
        }
    }
}

std::optional<QByteArray> PostedForm::Bytes(const QByteArray& name) const
{
    const auto part = m_parts.find(name);
    return part == m_parts.end() ? std::nullopt : std::optional(part->second);
}

int PostedForm::Int(const QByteArray& name) const
{
    const QString text = Text(name);
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // An empty or missing field passes and gives 0, while 1.5 or 2147483648 fails the conversion
    // and is refused.
    if (!isNumber && !text.isEmpty())
        throw Refusal(Refusal::Malformed, QString("The field %1 is not a whole number.").arg(name));
    return number;
}

std::shared_ptr<QIODevice> PostedForm::File(const QByteArray& name) const
{
    const auto file = m_files.find(name);
    return file == m_files.end() ? nullptr : file->second;
}

bool PostedForm::ReadMultipart(const httplib::ContentReader& body, const std::set<QByteArray>& streamed,
                               const QString& folder, const StreamCheck& beforeStreamed)
{
    QByteArray* current = nullptr;
    QIODevice* file = nullptr;
    bool isWritten = true;
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        const QByteArray name = QByteArray::fromStdString(part.name);
        current = nullptr;
        file = nullptr;
        if (!streamed.contains(name)) {
            // Entries of a std::map do not move, so the pointer holds while the part's pieces
            // arrive. A repeated name starts again from empty, so the last one counts.
            current = &(m_parts[name] = QByteArray());
            return true;
        }
        // The check sees just the parts that came before this one, so a field that it needs must
        // precede the file in the body. It runs before the temporary file is made, so a throw
        // creates none for this part.
        if (beforeStreamed)
            beforeStreamed(*this);
        auto temporary = std::make_shared<QTemporaryFile>(QDir(folder).filePath("upload-XXXXXX"));
        if (!temporary->open())
            throw std::runtime_error("There is no room for an upload: "
                                     + temporary->errorString().toStdString());
        file = temporary.get();
        m_files[name] = std::move(temporary);
        return true;
    };
    const auto receive = [&](const char* data, std::size_t size) {
        if (current)
            current->append(data, static_cast<qsizetype>(size));
        else if (file)
            isWritten =
                isWritten && file->write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
        return isWritten;
    };
    const bool isRead = body(beginPart, receive);
    // Asked before isRead is returned, because a failed write also ends the reading, and a full
    // disk would otherwise be answered as a malformed form.
    if (!isWritten)
        throw std::runtime_error("An upload could not be written to the disk.");
    return isRead;
}

bool PostedForm::ReadUrlEncoded(const httplib::ContentReader& body)
{
    QByteArray text;
    QByteArray* target = &text;
    if (!body(AppendingTo(target)))
        return false;
    for (const QByteArray& field : text.split('&')) {
        // Splitting comes before decoding, so an encoded & or = stays inside its value. Of
        // a=1&=2&b only the first field is kept: each needs an equals sign with a name before it.
        if (const qsizetype equals = field.indexOf('='); equals > 0)
            m_parts[Unescaped(field.first(equals))] = Unescaped(field.sliced(equals + 1));
    }
    return true;
}

} // namespace Dravik::VelantoConnect
