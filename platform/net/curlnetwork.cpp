/*
 * Implements CurlNetwork's HTTP GET, POP3 log-on test and SMTP sending on libcurl's easy
 * interface. Each request builds a Transfer, which owns the handle, collects the body and holds
 * libcurl's error text. The method sets its protocol options and calls perform, which turns
 * libcurl failures into German NetError texts. Header lists and MIME parts sit in unique_ptrs
 * whose deleters call back into curlLibrary. They stay alive until perform returns, because
 * libcurl reads them only during the transfer.
 */
#include "platform/net/curlnetwork.h"

#include "platform/net/curllibrary.h"
#include "platform/net/icmpecho.h"
#include "platform/shell/online.h"

#include <QDateTime>
#include <QLocale>
#include <QUuid>

#include <memory>

namespace net {

namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curlLibrary().easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curlLibrary().slist_free_all(list); }
};

template <class Value>
void setopt(CURL* handle, CURLoption option, Value value) {
    curlLibrary().easy_setopt(handle, option, value);
}

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    // Returning the full count tells libcurl every byte was taken; any other value would abort the
    // transfer.
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    return size * count;
}

CURL* newHandle() {
    CURL* handle = curlLibrary().easy_init();
    if (!handle) throw NetError(QStringLiteral("Die Internet-Verbindung kann nicht vorbereitet werden."));
    return handle;
}

std::unique_ptr<curl_slist, ListDeleter> headerList(const Headers& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers)
        list = curlLibrary().slist_append(list, (name + ": " + value).constData());
    return std::unique_ptr<curl_slist, ListDeleter>(list);
}

}  // namespace

CurlNetwork::CurlNetwork(long connectTimeoutMs, long totalTimeoutMs)
    : connectTimeoutMs_(connectTimeoutMs), totalTimeoutMs_(totalTimeoutMs) {}

bool CurlNetwork::online() { return internetVerbunden(); }

void CurlNetwork::ping(const QString& host, const QByteArray& data) { sendIcmpEcho(host, data); }

namespace {

// One transfer of a handle whose protocol options are set; the options
// every transfer shares are set here.
class Transfer {
  public:
    Transfer(long connectTimeoutMs, long totalTimeoutMs) : handle_(newHandle()) {
        CURL* h = handle_.get();
        // This keeps libcurl's timeouts from using signals, which matters when transfers run
        // outside the main thread.
        setopt(h, CURLOPT_NOSIGNAL, 1L);
        // A proxy from the environment never serves the PC itself.
        setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
        setopt(h, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
        setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
        // body_ belongs to the Transfer, so appendBody fills the very member that perform returns.
        setopt(h, CURLOPT_WRITEDATA, &body_);
        // The buffer is zero-initialised, so an empty first byte after a failure means libcurl
        // wrote no detail and easy_strerror supplies the text.
        setopt(h, CURLOPT_ERRORBUFFER, error_);
    }
    CURL* get() const { return handle_.get(); }
    // The body received; throws NetError with the failure prefixed by what.
    QByteArray perform(const QString& what) {
        const CURLcode result = curlLibrary().easy_perform(handle_.get());
        // This result comes only under CURLUSESSL_ALL, that is, when useTls got a password and the
        // server offered no TLS.
        if (result == CURLE_USE_SSL_FAILED)
            throw NetError(what + QStringLiteral(" abgelehnt: Der Server bietet keine verschlüsselte Verbindung (TLS) "
                                                 "an, und das Passwort wird nur verschlüsselt gesendet."));
        if (result != CURLE_OK)
            throw NetError(what + QStringLiteral(" fehlgeschlagen: ") +
                           QString::fromUtf8(error_[0] ? error_ : curlLibrary().easy_strerror(result)));
        return body_;
    }

  private:
    std::unique_ptr<CURL, EasyDeleter> handle_;
    QByteArray body_;
    char error_[CURL_ERROR_SIZE] = {};
};

// TLS (STLS / STARTTLS) whenever the server offers it; a password crosses
// the line only inside TLS, so a log-on with one requires it.
void useTls(CURL* h, const QString& password) {
    // An empty password tries TLS but accepts a plain connection; any other password demands TLS.
    setopt(h, CURLOPT_USE_SSL, long(password.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
}

QByteArray mailUrl(const char* scheme, const MailAccount& account) {
    return QByteArray(scheme) + "://" + account.host.toUtf8() + ':' + QByteArray::number(account.port) + '/';
}

// Header texts are 7-bit: anything else goes as an encoded word.
QByteArray headerText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) > 126) return "=?UTF-8?B?" + utf8.toBase64() + "?=";
    return utf8;
}

// The date as mail headers write it: "Sat, 13 Dec 2025 06:30:00 +0100",
// English names whatever the desktop's language.
QByteArray mailDate(const QDateTime& time) {
    // offsetFromUtc is in seconds. One hour east gives 3600, then 60 minutes, then +0100; -16200
    // gives -270, then -0430.
    const int offset = time.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(QLatin1Char(offset < 0 ? '-' : '+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    // The C locale gives English day and month names.
    return (QLocale::c().toString(time, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

// A name no other mail carries, under the sender's domain.
QByteArray messageId(const QString& from) {
    // The last @ is taken, so an address with several uses the part after the final one. Without
    // an @, a fixed fallback domain is used.
    const qsizetype at = from.lastIndexOf(u'@');
    const QString domain = at >= 0 ? from.mid(at + 1) : QStringLiteral("quirlbahn.invalid");
    return '<' + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + domain.toUtf8() + '>';
}

bool isAscii(const QByteArray& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) > 126) return false;
    return true;
}

struct MimeDeleter {
    void operator()(curl_mime* mime) const { curlLibrary().mime_free(mime); }
};

std::unique_ptr<curl_mime, MimeDeleter> mailParts(CURL* h, const MailMessage& message) {
    // The parts are bound to h, the same handle the mail is later sent on.
    std::unique_ptr<curl_mime, MimeDeleter> mime(curlLibrary().mime_init(h));
    const QByteArray body = message.body.toUtf8();
    curl_mimepart* text = curlLibrary().mime_addpart(mime.get());
    curlLibrary().mime_data(text, body.constData(), size_t(body.size()));
    // Only a body entirely within 7-bit ASCII is labelled us-ascii.
    curlLibrary().mime_type(text, isAscii(body) ? "text/plain; charset=us-ascii" : "text/plain; charset=utf-8");
    const QByteArray path = message.attachment.toLocal8Bit();
    curl_mimepart* file = curlLibrary().mime_addpart(mime.get());
    // A path that libcurl refuses throws here, before any connection is made.
    if (curlLibrary().mime_filedata(file, path.constData()) != CURLE_OK)
        throw NetError(QStringLiteral("Die Anlage %1 kann nicht gelesen werden.").arg(message.attachment));
    // The program's logs are written in the Windows code page.
    curlLibrary().mime_type(file, "text/plain; charset=windows-1252");
    // Base64 keeps the attachment's 8-bit bytes within the 7-bit mail line.
    curlLibrary().mime_encoder(file, "base64");
    return mime;
}

}  // namespace

QByteArray CurlNetwork::httpGet(const QString& url, const Headers& headers) {
    Transfer transfer(connectTimeoutMs_, totalTimeoutMs_);
    const auto list = headerList(headers);
    const QByteArray address = url.toUtf8();
    CURL* h = transfer.get();
    setopt(h, CURLOPT_URL, address.constData());
    setopt(h, CURLOPT_HTTPHEADER, list.get());
    // An HTTP status of 400 or above becomes a libcurl error, so perform throws instead of
    // returning an error page.
    setopt(h, CURLOPT_FAILONERROR, 1L);
    // A redirect is not followed; its own response body is what perform returns.
    setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    return transfer.perform(QStringLiteral("Abruf von ") + url);
}

void CurlNetwork::pop3Logon(const MailAccount& account) {
    Transfer transfer(connectTimeoutMs_, totalTimeoutMs_);
    const QByteArray url = mailUrl("pop3", account);
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    CURL* h = transfer.get();
    setopt(h, CURLOPT_URL, url.constData());
    useTls(h, account.password);
    setopt(h, CURLOPT_USERNAME, user.constData());
    setopt(h, CURLOPT_PASSWORD, password.constData());
    // A command without a listing: log on, one NOOP, log off.
    setopt(h, CURLOPT_CUSTOMREQUEST, "NOOP");
    // NOBODY keeps libcurl from waiting for a listing after NOOP, so the transfer is log-on, NOOP
    // and log-off only.
    setopt(h, CURLOPT_NOBODY, 1L);
    transfer.perform(QStringLiteral("POP3-Anmeldung bei ") + account.host);
}

void CurlNetwork::sendMail(const MailAccount& server, const MailMessage& message) {
    Transfer transfer(connectTimeoutMs_, totalTimeoutMs_);
    CURL* h = transfer.get();
    const QByteArray url = mailUrl("smtp", server);
    const QByteArray from = '<' + message.from.toUtf8() + '>';
    std::unique_ptr<curl_slist, ListDeleter> recipients(
        curlLibrary().slist_append(nullptr, ('<' + message.to.toUtf8() + '>').constData()));
    const auto headers = headerList({{"Date", mailDate(QDateTime::currentDateTime())},
                                     {"Message-ID", messageId(message.from)},
                                     {"From", headerText(message.from)},
                                     {"To", headerText(message.to)},
                                     {"Subject", headerText(message.subject)}});
    const auto parts = mailParts(h, message);
    setopt(h, CURLOPT_URL, url.constData());
    // With no password, useTls falls to TRY, so a server without TLS still accepts the mail.
    useTls(h, QString());  // the mail is sent without logging on
    setopt(h, CURLOPT_MAIL_FROM, from.constData());
    setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
    // For a MIME post over SMTP, libcurl writes these lines into the mail's header.
    setopt(h, CURLOPT_HTTPHEADER, headers.get());
    setopt(h, CURLOPT_MIMEPOST, parts.get());
    transfer.perform(QStringLiteral("Versand über ") + server.host);
}

}  // namespace net
