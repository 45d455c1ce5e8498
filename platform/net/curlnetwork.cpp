#include "platform/net/curlnetwork.h"

#include "platform/net/icmpecho.h"
#include "platform/shell/online.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {

namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

size_t appendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    return size * count;
}

CURL* newHandle() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* handle = curl_easy_init();
    if (!handle) throw NetError(QStringLiteral("Die Internet-Verbindung kann nicht vorbereitet werden."));
    return handle;
}

std::unique_ptr<curl_slist, ListDeleter> headerList(const Headers& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).constData());
    return std::unique_ptr<curl_slist, ListDeleter>(list);
}

}  // namespace

bool CurlNetwork::online() { return internetVerbunden(); }

void CurlNetwork::ping(const QString& host, const QByteArray& data) { sendIcmpEcho(host, data); }

QByteArray CurlNetwork::httpGet(const QString& url, const Headers& headers) {
    std::unique_ptr<CURL, EasyDeleter> handle(newHandle());
    const auto list = headerList(headers);
    const QByteArray address = url.toUtf8();
    QByteArray body;
    char error[CURL_ERROR_SIZE] = {};
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_URL, address.constData());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A proxy from the environment never serves the PC itself.
    curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    const CURLcode result = curl_easy_perform(h);
    if (result != CURLE_OK)
        throw NetError(QStringLiteral("Abruf von %1 fehlgeschlagen: %2")
                           .arg(url, QString::fromUtf8(error[0] ? error : curl_easy_strerror(result))));
    return body;
}

}  // namespace net
