/*
 * Reads a secret from standard input and turns it into a key that has been tried on the data file.
 * readSecretLine hides the typing through a scoped object, readLoginPassword converts its bytes to
 * text, and loginKeyOf takes such a reader as a callback, derives the key and hands it back only
 * when it opens the file.
 */
#include "PasswordInput.h"

#include "data/KeyDerivation.h"
#include "data/Opening.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

#include <termios.h>
#include <unistd.h>
#include <QCoreApplication>

namespace saldiro::tools {
namespace {

// Turns the terminal's echo off while it lives, when standard input is a terminal.
class HiddenTyping {
public:
    explicit HiddenTyping(const char* prompt)
    {
        if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios hidden = saved_;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        // ECHONL still echoes the Enter key while ECHO is off, so later output starts on a new
        // line.
        hidden.c_lflag |= ECHONL;
        // TCSAFLUSH drops input typed before the echo went off. active_ stays false when the
        // change fails, and then neither the prompt nor the restore happens.
        active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) == 0;
        if (active_) {
            std::fputs(prompt, stderr);
            std::fflush(stderr);
        }
    }
    ~HiddenTyping()
    {
        if (active_)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    termios saved_{};
    bool active_ = false;
};

}  // namespace

std::optional<QByteArray> readSecretLine(const char* prompt)
{
    std::string line;
    bool read = false;
    {
        // The block limits the object's life: the echo is back on before the result is looked at.
        const HiddenTyping hidden(prompt);
        read = static_cast<bool>(std::getline(std::cin, line));
    }
    // An empty line is still a line and gives an empty secret; nullopt means nothing could be
    // read.
    if (!read)
        return std::nullopt;
    QByteArray secret = QByteArray::fromStdString(line);
    std::fill(line.begin(), line.end(), '\0');
    return secret;
}

std::optional<QString> readLoginPassword()
{
    std::optional<QByteArray> line = readSecretLine(QCoreApplication::translate("PasswordInput", "Введите пароль: ").toLocal8Bit().constData());
    if (!line)
        return std::nullopt;
    QString password = QString::fromUtf8(*line);
    data::wipeSecret(*line);
    return password;
}

bool lockedByLoginPassword(const QString& path)
{
    return data::keyFits(path, data::databasePasswordKeyOf(path)) == data::KeyFit::WrongKey;
}

data::Result<LoginKey, LoginRefusal> loginKeyOf(const QString& path, const std::function<std::optional<QString>()>& askPassword)
{
    LoginKey result;
    // An empty function counts as no password typed, just like a nullopt answer.
    std::optional<QString> password = askPassword ? askPassword() : std::nullopt;
    if (!password)
        return data::refused(LoginRefusal::NotTyped, QCoreApplication::translate("PasswordInput", "файл данных защищён паролем, а пароль не введён"));
    result.password = std::move(*password);
    result.key = data::loginPasswordKeyOf(path, result.password);
    // An empty key means the derivation gave nothing, so it is refused without being tried on the
    // file.
    if (result.key.isEmpty() || data::keyFits(path, result.key) != data::KeyFit::Opens) {
        data::wipeSecret(result.key);
        data::wipeSecret(result.password);
        return data::refused(LoginRefusal::WrongPassword, QCoreApplication::translate("PasswordInput", "неверный пароль"));
    }
    return result;
}

}  // namespace saldiro::tools
