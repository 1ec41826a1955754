// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/owner/HandOverMessage.h"

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// The owner's end of the channel: takes one request per connection and hands it to the handler,
// which answers (at once or later, e.g. once the library is loaded) through the function it is
// given. A connection that sends anything but one well-formed request is dropped.
class OwnerServer : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(const HandOverReply& reply)>;
    using Handler = std::function<void(const HandOverRequest& request, const Answer& answer)>;

    explicit OwnerServer(Handler handler, QObject* parent = nullptr);
    ~OwnerServer() override;

    // Listens at the socket path. A socket left there by an owner that died is removed first, which
    // is right only while the caller holds the library's lock.
    bool listen(const QString& socketPath);
    void close();
    bool isListening() const;
    QString errorString() const;

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);

    Handler m_handler;
    QLocalServer* m_server = nullptr;
};
