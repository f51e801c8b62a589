#pragma once
// Acting on a modal window that the call under test opens and waits on: the action runs, from
// the event loop of that window, once a modal window of kind T is shown.
#include <QApplication>
#include <QTimer>
#include <functional>

namespace tovl {

template <typename T>
void WhenModalShown(std::function<void(T&)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window == nullptr || !window->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*window);
  });
  poll->start(5);
}

}  // namespace tovl
