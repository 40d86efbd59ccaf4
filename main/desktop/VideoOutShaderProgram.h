#pragma once

class QOpenGLShaderProgram;

// The one shader program shared by every hardware video output. It is built on
// first use only, on the GUI thread; the software road never asks for it, so a
// client without a hardware device never creates it.
QOpenGLShaderProgram* GetVideoOutShaderProgram();
bool IsVideoOutShaderProgramCreated();

// Called by each hardware video output from its GL set-up with its context
// current: only the first call (the program not yet linked) loads and links the
// shaders; a failed link is logged and the output goes on.
void LinkVideoOutShaderProgramOnce();
