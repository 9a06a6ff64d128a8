// Command 5, "编辑配置文件": the configuration file in the editor.
#pragma once

// Creates the commented file on request and opens it in the editor.
void EditConfigurationFile();
