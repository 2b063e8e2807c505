/*
 * Keeps one reference to each named program and hands out plain pointers. The single cache is made
 * on first use and fills itself with the built-in programs; after destroyInstance the next
 * getInstance builds a fresh one. Callers get no reference of their own.
 */
#include "Engine/GLProgramCache.h"

#include "Engine/GLProgram.h"

namespace engine {

namespace {
GLProgramCache* s_instance = nullptr;
}

GLProgramCache* GLProgramCache::getInstance() {
  if (!s_instance) s_instance = new GLProgramCache();
  return s_instance;
}

void GLProgramCache::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

GLProgramCache::GLProgramCache() {
  for (const char* name : {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR,
                           GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::SHADER_NAME_POSITION_COLOR,
                           GLProgram::SHADER_NAME_POSITION_GRAYSCALE, GLProgram::SHADER_NAME_LABEL_NORMAL}) {
    auto* program = GLProgram::createWithName(name);
    program->retain();
    programs_[name] = program;
  }
}

GLProgramCache::~GLProgramCache() {
  for (auto& entry : programs_) entry.second->release();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
  auto it = programs_.find(name);
  return it == programs_.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
  if (!program) return;
  // Retaining first matters when the same program is added again under its name: releasing it
  // first could free it.
  program->retain();
  auto it = programs_.find(name);
  if (it != programs_.end()) {
    it->second->release();
    it->second = program;
  } else {
    programs_[name] = program;
  }
}

}  // namespace engine
