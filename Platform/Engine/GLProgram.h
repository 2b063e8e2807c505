#pragma once

#include <string>

#include "Engine/Ref.h"

namespace engine {

// A shader program by name. Nothing is drawn headless; nodes record which program they would draw with.
class GLProgram : public Ref {
 public:
  static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;  // the plain textured shader
  static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
  static const char* const SHADER_NAME_POSITION_COLOR;
  static const char* const SHADER_NAME_POSITION_GRAYSCALE;  // the grey-scale UI shader
  static const char* const SHADER_NAME_LABEL_NORMAL;

  static GLProgram* createWithName(const std::string& name);
  const std::string& getName() const { return name_; }

 private:
  GLProgram() = default;
  std::string name_;
};

}  // namespace engine
