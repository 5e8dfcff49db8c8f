#pragma once
// The mailbox; the mail step fills it in.

class MailManager {};
