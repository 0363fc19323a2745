#pragma once

#include "Platform.h"

#include <QStringList>

// Answers the program's questions while it lives, always the same way, and
// keeps their texts.
class QuestionRecorder {
  public:
    explicit QuestionRecorder(bool answer) {
        Platform::SetQuestionHook([this, answer](const QString& text) {
            m_questions.append(text);
            return answer;
        });
    }
    ~QuestionRecorder() { Platform::SetQuestionHook({}); }
    QuestionRecorder(const QuestionRecorder&) = delete;
    QuestionRecorder& operator=(const QuestionRecorder&) = delete;

    const QStringList& Questions() const { return m_questions; }

  private:
    QStringList m_questions;
};
