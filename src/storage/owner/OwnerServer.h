// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/HandOverMessage.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

// The owner's end of the channel: takes one request per connection and hands it to the handler,
// which answers (at once or later, e.g. once the library is loaded) through the function it is
// given. A connection that sends anything but one well-formed request is dropped.
//
// Nobody who can connect can wear the owner down: only the user's own programs are served (the
// peer's credentials), at most kMaxConnections at a time, each request must arrive whole within
// kMessageTimeout and within HandOverMessage::kMaxPayload. The listening socket is this class's
// own rather than a QLocalServer's, which stops listening for good on the first failed accept (as
// when the process runs out of descriptors); here a failed accept is tried again a moment later.
class OwnerServer : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(const HandOverReply& reply)>;
    using Handler = std::function<void(const HandOverRequest& request, const Answer& answer)>;

    static constexpr int kMaxConnections = 32;
    static constexpr std::chrono::milliseconds kMessageTimeout{5000};
    static constexpr std::chrono::milliseconds kAcceptRetryDelay{200};

    explicit OwnerServer(Handler handler, QObject* parent = nullptr);
    ~OwnerServer() override;

    // Listens at the socket path. A socket left there by an owner that died is removed first, which
    // is right only while the caller holds the library's lock.
    bool listen(const QString& socketPath);
    void close();
    bool isListening() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }

    // The connections open now, those whose request is awaiting its answer included.
    int connectionCount() const { return m_connections; }

private:
    void acceptPending();
    void serve(int fd);
    void onReadyRead(QLocalSocket* socket);

    Handler m_handler;
    int m_fd = -1;
    QString m_path;
    QString m_error;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_retry = nullptr;
    int m_connections = 0;
};
