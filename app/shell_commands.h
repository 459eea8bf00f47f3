#pragma once

class CommandHost;
struct CatalogueItem;

// One-line commands of the main window itself.

// 退出系统: leaves through the window's close request, which asks the exit question.
void ExitCommand(CommandHost& host, const CatalogueItem& item);

// 软件升级: says the program is up to date.
void CheckForUpdate(CommandHost& host, const CatalogueItem& item);

// 八字解析: brings the result pane's first line back into view and nothing else.
void ScrollResultToTopCommand(CommandHost& host, const CatalogueItem& item);

// 保存测算, 另存测算 and 打开记录...: the result pane to and from a text file.
void SaveResultCommand(CommandHost& host, const CatalogueItem& item);
void OpenRecordCommand(CommandHost& host, const CatalogueItem& item);
