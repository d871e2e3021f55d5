// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <exception>
#include <optional>

// QCoro::waitFor() never returns when the task throws; tests need the throw.
namespace detail {

template<typename T>
QCoro::Task<> runInto(QCoro::Task<T> task, std::optional<T> *result, std::exception_ptr *error, bool *done,
                      QEventLoop *loop)
{
    try {
        result->emplace(co_await std::move(task));
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

inline QCoro::Task<> runVoid(QCoro::Task<> task, std::exception_ptr *error, bool *done, QEventLoop *loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
    *done = true;
    loop->quit();
}

} // namespace detail

/// Runs the event loop until the task finishes; yields its result or rethrows.
template<typename T>
T awaitTask(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    if constexpr (std::is_void_v<T>) {
        auto runner = detail::runVoid(std::move(task), &error, &done, &loop);
        if (!done)
            loop.exec();
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result;
        auto runner = detail::runInto<T>(std::move(task), &result, &error, &done, &loop);
        if (!done)
            loop.exec();
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}
