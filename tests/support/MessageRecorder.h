#pragma once

#include "Platform.h"

#include <QStringList>
#include <optional>

// Stands in for the program's message boxes while it lives, keeping their
// texts. Given an answer, it answers the program's questions too, always that
// way, and keeps their texts; without one it leaves questions alone.
class MessageRecorder {
  public:
    explicit MessageRecorder(std::optional<bool> answer = std::nullopt) : m_answers(answer) {
        Platform::SetMessageHook([this](const QString& text) { m_messages.append(text); });
        if (answer) {
            Platform::SetQuestionHook([this, answer](const QString& text) {
                m_questions.append(text);
                return *answer;
            });
        }
    }
    ~MessageRecorder() {
        Platform::SetMessageHook({});
        if (m_answers)
            Platform::SetQuestionHook({});
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QStringList& Messages() const { return m_messages; }
    const QStringList& Questions() const { return m_questions; }

  private:
    std::optional<bool> m_answers;
    QStringList m_messages;
    QStringList m_questions;
};
