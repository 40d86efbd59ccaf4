/*
 * One static pointer holds the program, and the three functions reach it through Program(): the
 * getter fills it on demand, the query only looks, and the link step goes through the getter and
 * so creates the program if needed.
 */
#include "main/desktop/VideoOutShaderProgram.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QOpenGLShaderProgram>
#include <memory>

namespace {

std::unique_ptr<QOpenGLShaderProgram>& Program()
{
    static std::unique_ptr<QOpenGLShaderProgram> program;
    return program;
}

}

QOpenGLShaderProgram* GetVideoOutShaderProgram()
{
    if (!Program())
        Program() = std::make_unique<QOpenGLShaderProgram>();
    return Program().get();
}

// Reads the pointer directly, since asking through the getter would create the program.
bool IsVideoOutShaderProgramCreated()
{
    return Program() != nullptr;
}

void LinkVideoOutShaderProgramOnce()
{
    QOpenGLShaderProgram* program = GetVideoOutShaderProgram();
    if (program->isLinked())
        return;
    // Both stages are attached before link(), which joins them into one program.
    program->addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/Gpu/GLSL/Vertex.glsl"));
    program->addShaderFromSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/Gpu/GLSL/Fragment.glsl"));
    if (!program->link())
        ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR, "Failed to link program [%s]",
                 qPrintable(program->log()));
}
