/*
 * Creates shader programs that hold only a name, and defines the names of the built-in ones. The
 * name is not checked, and the program is autoreleased, so whoever keeps it must retain it.
 */
#include "Engine/GLProgram.h"

namespace engine {

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgram::SHADER_NAME_POSITION_GRAYSCALE = "ShaderUIGrayScale";
const char* const GLProgram::SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";

GLProgram* GLProgram::createWithName(const std::string& name) {
  auto* program = new GLProgram();
  program->name_ = name;
  program->autorelease();
  return program;
}

}  // namespace engine
