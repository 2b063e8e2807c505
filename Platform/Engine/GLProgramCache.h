#pragma once

#include <map>
#include <string>

namespace engine {

class GLProgram;

// The programs by name; the built-in ones exist from the start.
class GLProgramCache {
 public:
  static GLProgramCache* getInstance();
  static void destroyInstance();

  // Null for a name that was never added.
  GLProgram* getGLProgram(const std::string& name) const;
  void addGLProgram(GLProgram* program, const std::string& name);

  ~GLProgramCache();

 private:
  GLProgramCache();
  std::map<std::string, GLProgram*> programs_;  // retained
};

}  // namespace engine
